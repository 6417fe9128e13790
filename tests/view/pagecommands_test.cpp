/*
 * Runs the font commands on a document of two pages while the second is shown, and checks which
 * page each command reads or changes. A test first scripts what the user does in a dialog, then
 * calls the command, which opens that dialog, and then reads the font, the undo label and the
 * messages recorded by the fakes. The script has to be in place before the command runs. Page
 * indices in the font and the view count from 0, while the texts and ExportSettings count from 1,
 * so index 1 is "Page 2".
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "font/charmap.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/filewrite.h"
#include "formats/exportdoor.h"
#include "image/sheetimage.h"
#include "support/documentsetup.h"
#include "support/glyphart.h"
#include "support/viewfakes.h"
#include "view/bitquillview.h"
#include "view/charactersdialog.h"
#include "view/colorbutton.h"
#include "view/exporttextfontdialog.h"
#include "view/fontcolorsdialog.h"
#include "view/fontcommands.h"
#include "view/fontexportdialog.h"
#include "view/fonttextimport.h"
#include "view/mergefontdialog.h"
#include "view/qtext.h"
#include "view/transformdialog.h"

namespace bitquill {
namespace {

// A document of two pages, the window showing the second: 'A' inked on
// the first, Ж (slot 0) and З (slot 1) on the second.
class PageCommands : public testing::Test {
 protected:
  // The second page gets a range of 0..1 while the first keeps its own up to 255, so a test can
  // tell whose range a command used. Each inked glyph has its pixel in a different place: (0, 0),
  // (1, 1) and (2, 2).
  PageCommands() : view(&document, StatusSink{}) {
    document.Doc().OnNewDocument();
    document.SetUntitledName(QStringLiteral("Bitquill1"));
    SetUpFont(document, [](FontModel& font) {
      DrawGlyph(font, 'A', {"#"});
      FontPage& page = font.morePages.emplace_back(BlankPage(font));
      page.characters[0] = U'\u0416';
      page.characters[1] = U'\u0417';
      page.glyphs[0].SetPixel(1, 1, font.foreColor);
      page.glyphs[1].SetPixel(2, 2, font.foreColor);
      page.firstChar = 0;
      page.lastChar = 1;
    });
    view.SetPage(1);
    // Keeps the text of each export shown, so that a test can compare it after the command has
    // returned and the dialog is gone.
    scripted.On<CExportTextFontDialog>([this](CExportTextFontDialog& dialog) {
      shownTexts.append(dialog.Text());
      return int{QDialog::Accepted};
    });
  }
  const FontModel& Font() const { return document.Font(); }

  // The order of these members matters: commands takes the addresses of document and view and
  // calls view.LastCapture() while it is initialised, so both must be declared before it.
  DocumentObject document;
  CBitquillView view;
  FontCommands commands{&document, &view, view.LastCapture()};
  ScriptedDialogs scripted;
  RecordingMessages messages;
  FakeDialogs dialogs;
  QStringList shownTexts;
};

// Transform acts on the page shown, on every page, or on listed characters.
TEST_F(PageCommands, TransformOnThePageShownEveryPageOrAList) {
  // Runs one Invert with the scope that choose sets. The handler copies choose, because it is
  // handed over to scripted and must not refer to a parameter of this call. A choice that fails
  // validation rejects the dialog, so the checks after it would find nothing inverted.
  const auto run = [this](const std::function<void(CTransformDialog&)>& choose) {
    scripted.On<CTransformDialog>([choose](CTransformDialog& dialog) {
      dialog.OperationList()->setCurrentIndex(3);  // Invert
      choose(dialog);
      return int{dialog.Validate().isEmpty() ? QDialog::Accepted : QDialog::Rejected};
    });
    commands.TransformGlyphs();
  };
  // Pixel (0, 15) is the bottom left of the 8 x 16 cell. No glyph of the fixture has ink there, so
  // ink at that place means the glyph was inverted.
  const auto inked = [this](int page, int code) {
    return Font().IsInk(Font().Page(page).glyphs[code].GetPixel(0, 15));
  };
  // With no scope chosen, the page shown and its range 0..1 apply: slot 2 of the same page and
  // slot 0 of the first page stay as they were.
  run([](CTransformDialog& dialog) {
    EXPECT_TRUE(dialog.AllPagesScope()->isEnabled());
    EXPECT_EQ(dialog.FromEdit()->text(), QStringLiteral("0"));  // the page's range
    EXPECT_EQ(dialog.ToEdit()->text(), QStringLiteral("1"));
  });
  EXPECT_TRUE(inked(1, 0));
  EXPECT_TRUE(inked(1, 1));
  EXPECT_FALSE(inked(1, 2));
  EXPECT_FALSE(inked(0, 0));
  EXPECT_EQ(document.Doc().UndoLabel(), "Invert 0..1 on Page 2");
  document.Undo();

  // Every page means every slot too: slot 255 of the second page is inverted although that page's
  // range ends at 1.
  run([](CTransformDialog& dialog) { dialog.AllPagesScope()->setChecked(true); });
  EXPECT_TRUE(inked(0, 0));
  EXPECT_TRUE(inked(1, 255));
  EXPECT_EQ(document.Doc().UndoLabel(), "Invert All Pages");
  document.Undo();

  // The list reaches across pages: 'A' is slot 65 of the first page and U+0417 is slot 1 of the
  // second. Slot 0 beside it is not listed and stays.
  run([](CTransformDialog& dialog) {
    dialog.CharactersScope()->setChecked(true);
    dialog.CharactersEdit()->setText(QStringLiteral("'A',U+0417"));
  });
  EXPECT_TRUE(inked(0, 'A'));
  EXPECT_TRUE(inked(1, 1));
  EXPECT_FALSE(inked(1, 0));
  EXPECT_EQ(document.Doc().UndoLabel(), "Invert Listed Characters");

  // An empty list is checked on a dialog of its own, without the command, since only the text of
  // the refusal matters. The quotes in it enclose the empty input.
  CTransformDialog dialog;
  const FontModel shown = PageAsFont(Font(), 1);
  dialog.Load(shown, -1, 2);
  dialog.CharactersScope()->setChecked(true);
  dialog.CharactersEdit()->setText(QString());
  EXPECT_EQ(dialog.Validate(), QStringLiteral("\"\" is not a character or a range of characters."));
}

// The data formats and presets write the page shown.
TEST_F(PageCommands, ExportWritesThePageShown) {
  scripted.On<CFontExportDialog>([](CFontExportDialog& dialog) {
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.ExportFont();
  ASSERT_EQ(shownTexts.size(), 1);
  // ExportSettings counts pages from 1, so 2 here is the page that view.SetPage(1) shows.
  ExportSettings second;
  second.page = 2;
  const Result<ExportOutput> expected = RunExport(Font(), u"Bitquill1", second);
  ASSERT_TRUE(expected.ok()) << expected.message();
  // The export is written with CR LF line ends while the dialog's text has bare LF, so the
  // expected text is converted before comparing.
  EXPECT_EQ(shownTexts[0],
            ToQString(expected->text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // The same export with the default page must differ. Without this, the check above would also
  // pass if both pages gave the same text.
  ExportSettings first;
  EXPECT_NE(shownTexts[0], ToQString(RunExport(Font(), u"Bitquill1", first)->text)
                               .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The Characters dialog shows the page shown and refuses a character that
// another page holds.
TEST_F(PageCommands, CharactersOfThePageShown) {
  scripted.On<CCharactersDialog>([](CCharactersDialog& dialog) {
    EXPECT_EQ(dialog.Characters()[0], U'\u0416');
    // Row 2 is slot 2 of the second page, just past its range. U+0041 is refused because the first
    // page has it in slot 65; U+0418 is on neither page and passes.
    dialog.Table()->item(2, CCharactersDialog::kCodePointColumn)->setText(QStringLiteral("U+0041"));
    EXPECT_EQ(dialog.Validate(), QStringLiteral("A (U+0041) is held by page 1."));
    dialog.Table()->item(2, CCharactersDialog::kCodePointColumn)->setText(QStringLiteral("U+0418"));
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.EditCharacters();
  EXPECT_EQ(Font().morePages[0].characters[2], U'\u0418');
  // Slot 2 of the first page still has its own character, so the edit went to the page shown and
  // not to the same slot of page 1.
  EXPECT_EQ(Font().characters[2], U'\u0002');
}

// Font Settings on a page: its range is the page's, the cell every page's.
TEST_F(PageCommands, FontSettingsSetThePagesRangeAndEveryPagesCell) {
  scripted.On<CFontColorsDialog>([](CFontColorsDialog& dialog) {
    EXPECT_EQ(dialog.StartEdit()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.EndEdit()->text(), QStringLiteral("1"));
    dialog.EndEdit()->setText(QStringLiteral("7"));
    dialog.WidthEdit()->setText(QStringLiteral("10"));
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.FontSettings();
  // The end of the range changes on the second page alone, while the width of 10 reaches the
  // glyphs of both pages. The ink at (1, 1) has to survive the widening from 8 columns.
  EXPECT_EQ(Font().morePages[0].lastChar, 7);
  EXPECT_EQ(Font().lastChar, 255);  // the first page's as it was
  EXPECT_EQ(Font().cellWidth, 10);
  EXPECT_EQ(Font().glyphs['A'].Width(), 10);
  EXPECT_EQ(Font().morePages[0].glyphs[0].Width(), 10);
  EXPECT_TRUE(Font().IsInk(Font().morePages[0].glyphs[0].GetPixel(1, 1)));
}

// A new background colour keeps every pixel's colour unless "Repaint pixels
// of the old background" (off by default) is checked: then every page's
// pixels of the old one take it, ink untouched, in one step.
TEST_F(PageCommands, ANewBackgroundRepaintsTheOldOneOnlyWhenAsked) {
  const Color old = Font().backColor & kColorMask;
  constexpr Color kNew = 0x102030;
  // Both passes start from the same font, because the Undo at the end of each takes back the
  // background and any repainted pixels together.
  for (const bool repaint : {false, true}) {
    scripted.On<CFontColorsDialog>([repaint](CFontColorsDialog& dialog) {
      EXPECT_FALSE(dialog.RepaintBackgroundBox()->isChecked());
      dialog.BackgroundButton()->SetColor(kNew);
      dialog.RepaintBackgroundBox()->setChecked(repaint);
      EXPECT_EQ(dialog.Validate(), QString());
      return int{QDialog::Accepted};
    });
    commands.FontSettings();
    // The font's background is the new one in both passes, but its pixels differ: unchecked, they
    // keep the old colour; checked, they become 0x102030.
    const Color background = repaint ? kNew : old;
    EXPECT_EQ(Font().backColor & kColorMask, kNew);
    EXPECT_EQ(Font().glyphs['B'].GetPixel(0, 0) & kColorMask, background) << repaint;
    // This pixel lies right beside the ink of 'A' at (0, 0), so it shows that paper in an inked
    // glyph is repainted as well as in the blank 'B'.
    EXPECT_EQ(Font().glyphs['A'].GetPixel(1, 0) & kColorMask, background) << repaint;
    EXPECT_EQ(Font().morePages[0].glyphs[0].GetPixel(0, 0) & kColorMask, background) << repaint;
    EXPECT_TRUE(Font().IsInk(Font().glyphs['A'].GetPixel(0, 0)));
    EXPECT_TRUE(Font().IsInk(Font().morePages[0].glyphs[0].GetPixel(1, 1)));
    document.Undo();
    EXPECT_EQ(Font().backColor & kColorMask, old);
    EXPECT_EQ(Font().glyphs['B'].GetPixel(0, 0) & kColorMask, old);
  }
}

// The sheet image is the page shown's, and loads into it.
TEST_F(PageCommands, SheetImageOfThePageShown) {
  QTemporaryDir dir;
  // The same name answers both the save and the load below, so the image loaded is the one just
  // written.
  dialogs.nextName = dir.filePath(QStringLiteral("page.png"));
  commands.SaveBitmap();
  const Result<std::vector<std::uint8_t>> saved = ReadFileBytes(dialogs.nextName.toStdString());
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(saved.value(), EncodeSheetImage(PageAsFont(Font(), 1), "png").value());

  // This has to be a copy: Font() returns a reference, which would follow the erasing and the
  // loading and make the comparisons below meaningless.
  const FontModel before = Font();
  // The glyph is erased first, so only a load that really writes to the second page can bring it
  // back.
  SetUpFont(document, [](FontModel& font) { font.morePages[0].glyphs[0].Fill(font.backColor); });
  commands.LoadBitmap();
  EXPECT_TRUE(Font().morePages[0].glyphs[0] == before.morePages[0].glyphs[0]);
  EXPECT_TRUE(Font().glyphs['A'] == before.glyphs['A']);
  EXPECT_EQ(Font().PageCount(), 2);
}

// Merge Font takes another open document or a file; the merge is one step.
TEST_F(PageCommands, MergeFontFromAnOpenDocumentOrAFile) {
  DocumentObject icons;
  icons.Doc().OnNewDocument();
  icons.SetUntitledName(QStringLiteral("Icons"));
  SetUpFont(icons, [](FontModel& font) {
    // All characters are cleared first, leaving U+2603 as the only one this font has to offer.
    font.characters = NoCharacters();
    font.characters[0] = U'\u2603';
    font.glyphs[0].SetPixel(3, 3, font.foreColor);
  });
  commands.SetOtherDocuments({&icons});
  scripted.On<CMergeFontDialog>([](CMergeFontDialog& dialog) {
    EXPECT_EQ(dialog.SourceList()->itemText(0), QStringLiteral("Icons"));
    return int{QDialog::Accepted};
  });
  commands.MergeOtherFont();
  // The slot is looked up by its character, so the test does not depend on the page or code where
  // the merge puts it.
  const auto snowman = SlotHolding(Font(), U'\u2603');
  ASSERT_TRUE(snowman.has_value());
  EXPECT_TRUE(Font().IsInk(Font().Page(snowman->page).glyphs[snowman->code].GetPixel(3, 3)));
  EXPECT_EQ(document.Doc().UndoLabel(), "Merge Icons");
  document.Undo();
  EXPECT_FALSE(SlotHolding(Font(), U'\u2603').has_value());

  // From a file; one of another cell is refused with both sizes.
  QTemporaryDir dir;
  FontModel small = NewFont();
  small.InitBlankFont(4, 4);
  std::vector<std::uint8_t> bytes;
  WriteDocument(small, bytes);
  const QString path = dir.filePath(QStringLiteral("small.bqd"));
  ASSERT_TRUE(WriteFileAtomically(path.toStdString(), bytes).ok());
  dialogs.nextName = path;
  scripted.On<CMergeFontDialog>([](CMergeFontDialog& dialog) {
    // Entry 0 is the open document Icons and entry 1 stands for a file; OpenDocument() gives -1
    // when no open document is chosen.
    dialog.SourceList()->setCurrentIndex(1);
    EXPECT_EQ(dialog.OpenDocument(), -1);
    return int{QDialog::Accepted};
  });
  commands.MergeOtherFont();
  EXPECT_EQ(messages.shown.value(0), QStringLiteral("The fonts' cells differ: 8x16 and 4x4."));
}

}  // namespace
}  // namespace bitquill

namespace bitquill {
namespace {

// The import window's "Open Font File...": the file's font takes the
// document's place as one step; a file of no font is said to be none.
TEST_F(PageCommands, TheImportWindowOpensFontFiles) {
  scripted.On<CFontTextImport>([](CFontTextImport& dialog) {
    EXPECT_TRUE(dialog.FontFileButton()->isEnabled());
    // The dialog ends with its own result code instead of Accepted, which sends ImportFont on to
    // the file dialog answered by nextName.
    return CFontTextImport::kFontFileResult;
  });
  dialogs.nextName = QStringLiteral(BITQUILL_TEST_DATA "/fonts/6x13-ISO8859-1.pcf.gz");
  const FontModel before = Font();
  commands.ImportFont();
  EXPECT_EQ(Font().cellWidth, 6);
  EXPECT_EQ(Font().cellHeight, 13);
  EXPECT_TRUE(dialogs.filters.value(0).startsWith(
      QStringLiteral("Font Files (*.bdf *.pcf *.pcf.gz *.psf *.psf.gz *.h *.c *.bin *.vlw);;")))
      << dialogs.filters.value(0).toStdString();
  EXPECT_EQ(document.Doc().UndoLabel(), "Import 6x13-ISO8859-1.pcf.gz");
  document.Undo();
  // Undo has to restore the whole font, both pages included, since the import replaced all of it.
  EXPECT_EQ(Font(), before);

  QTemporaryDir dir;
  // The name ends in .h, which the filter admits, so the refusal has to come from the contents.
  // The font must be left untouched.
  const QString header = dir.filePath(QStringLiteral("other.h"));
  const std::string text = "int x = 1;\n";
  ASSERT_TRUE(
      WriteFileAtomically(header.toStdString(), std::vector<std::uint8_t>(text.begin(), text.end()))
          .ok());
  dialogs.nextName = header;
  commands.ImportFont();
  EXPECT_EQ(messages.shown.value(0), QStringLiteral("Not a font file Bitquill reads."));
  EXPECT_EQ(Font(), before);
}

}  // namespace
}  // namespace bitquill
