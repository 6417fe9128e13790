#include "view/pagebar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "support/documentsetup.h"
#include "support/glyphart.h"
#include "support/viewfakes.h"
#include "view/bitquillview.h"
#include "view/pagedialogs.h"

namespace bitquill {
namespace {

class PageBar : public testing::Test {
 protected:
  PageBar() : view(&document, StatusSink{}), bar(&view) { document.Doc().OnNewDocument(); }
  const FontModel& Font() const { return document.Font(); }
  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < bar.PageList()->count(); ++i) {
      items.append(bar.PageList()->itemText(i));
    }
    return items;
  }

  DocumentObject document;
  CBitquillView view;
  CPageBar bar;
  ScriptedDialogs scripted;
  RecordingMessages messages;
};

// Adding pages shows the new one; each is a step that Undo takes away,
// and the list and the buttons follow.
TEST_F(PageBar, AddsPagesAsStepsAndTheListFollows) {
  EXPECT_EQ(Items(), QStringList{QStringLiteral("Page 1 of 1 \u00b7 U+0000..U+00FF")});
  EXPECT_FALSE(bar.NextButton()->isEnabled());
  bar.AddBlankPage();
  EXPECT_EQ(Font().PageCount(), 2);
  EXPECT_EQ(view.Page(), 1);
  EXPECT_EQ(document.Doc().UndoLabel(), "Add Page");

  scripted.On<CBlockPageDialog>([](CBlockPageDialog& dialog) {
    dialog.BlockList()->setCurrentIndex(
        dialog.BlockList()->findText(QStringLiteral("Cyrillic (U+0400..U+04FF)")));
    return int{QDialog::Accepted};
  });
  bar.AddBlockPage();
  EXPECT_EQ(view.Page(), 2);
  EXPECT_EQ(Items(), (QStringList{QStringLiteral("Page 1 of 3 \u00b7 U+0000..U+00FF"),
                                  QStringLiteral("Page 2 of 3"),
                                  QStringLiteral("Page 3 of 3 \u00b7 U+0400..U+04FF")}));
  EXPECT_EQ(bar.PageList()->currentIndex(), 2);
  EXPECT_TRUE(bar.PreviousButton()->isEnabled());
  // Again: the font holds the block, said; nothing added.
  bar.AddBlockPage();
  EXPECT_EQ(messages.shown.value(0),
            QStringLiteral("The font holds every character of Cyrillic already."));
  EXPECT_EQ(Font().PageCount(), 3);

  document.Undo();
  EXPECT_EQ(Font().PageCount(), 2);
  EXPECT_EQ(view.Page(), 1);
  EXPECT_EQ(bar.PageList()->count(), 2);
  bar.PreviousButton()->click();
  EXPECT_EQ(view.Page(), 0);
}

// A page with ink asks before it goes; a blank one goes at once. The first
// page removed leaves the second in its place.
TEST_F(PageBar, RemovesThePageShownAskingForOneWithGlyphs) {
  SetUpFont(document, [](FontModel& font) {
    FontPage& page = font.morePages.emplace_back(BlankPage(font));
    page.characters[0] = U'\u0416';
    DrawGlyph(font, 'A', {"#"});
  });
  view.SetPage(0);
  messages.yes = false;
  bar.RemoveShownPage();
  EXPECT_EQ(messages.asked.value(0),
            QStringLiteral("Page 1 has glyphs. Remove it with its characters?"));
  EXPECT_EQ(Font().PageCount(), 2);
  messages.yes = true;
  bar.RemoveShownPage();
  EXPECT_EQ(Font().PageCount(), 1);
  EXPECT_EQ(Font().characters[0], U'\u0416');
  EXPECT_EQ(document.Doc().UndoLabel(), "Remove Page 1");
  document.Undo();
  EXPECT_EQ(Font().PageCount(), 2);

  view.SetPage(1);
  messages.asked.clear();
  bar.RemoveShownPage();
  EXPECT_TRUE(messages.asked.isEmpty());  // blank: no question
  EXPECT_EQ(Font().PageCount(), 1);
  EXPECT_EQ(view.Page(), 0);
}

// Move Characters takes a list and a page; a list the font cannot take is
// refused in the dialog, a new page made for one it can.
TEST_F(PageBar, MovesCharactersToAnotherPageOrANewOne) {
  SetUpFont(document, [](FontModel& font) { DrawGlyph(font, 'A', {"#"}); });
  int runs = 0;
  scripted.On<CMoveCharactersDialog>([&runs](CMoveCharactersDialog& dialog) {
    ++runs;
    dialog.CharactersEdit()->setText(QStringLiteral("'A'-'C', U+zz"));
    EXPECT_FALSE(dialog.Validate().isEmpty());
    dialog.CharactersEdit()->setText(QStringLiteral("'A'-'C',U+2603"));
    EXPECT_EQ(dialog.Validate(), QString());
    EXPECT_EQ(dialog.PageList()->itemText(1), QStringLiteral("New page"));
    dialog.PageList()->setCurrentIndex(1);
    return int{QDialog::Accepted};
  });
  bar.MoveCharacters();
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(Font().PageCount(), 2);
  EXPECT_EQ(view.Page(), 1);
  EXPECT_EQ(Font().morePages[0].characters[0], U'A');
  EXPECT_EQ(Font().morePages[0].characters[2], U'C');
  EXPECT_EQ(Font().characters['A'], kNoCharacter);
  EXPECT_EQ(messages.shown.value(0),
            QStringLiteral("1 listed character is not in the font: \u2603."));
  EXPECT_EQ(document.Doc().UndoLabel(), "Move Characters");
}

}  // namespace
}  // namespace bitquill
