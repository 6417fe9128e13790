#include "view/transformdialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <random>

#include "support/documentsetup.h"
#include "support/viewfakes.h"
#include "view/choicelist.h"
#include "view/documentobject.h"
#include "view/fontcommands.h"
#include "view/messagebox.h"

namespace bitquill {
namespace {

class TransformGlyphs : public testing::Test {
 protected:
  TransformGlyphs() {
    Fill(document);
    commands.SetStatusMessage([this](const QString& text) { status = text; });
  }
  // A new 8 x 16 font with random ink, range 32..126.
  static void Fill(DocumentObject& doc) {
    doc.Doc().OnNewDocument();
    SetUpFont(doc, [](FontModel& font) {
      std::mt19937 random(8);
      for (auto& glyph : font.glyphs) {
        for (int y = 3; y < 12; ++y) {
          for (int x = 1; x < 7; ++x) {
            if (random() % 3 == 0) {
              glyph.SetPixel(x, y, font.foreColor);
            }
          }
        }
      }
      font.firstChar = 32;
      font.lastChar = 126;
    });
  }
  const FontModel& Font() const { return document.Font(); }
  CBitquillDoc& Doc() { return document.Doc(); }

  DocumentObject document;
  QWidget parent;
  CaptureSettings capture;
  FontCommands commands{&document, &parent, capture};
  ScriptedDialogs scripted;
  RecordingMessages messages;
  QString status;
};

// Each operation through the dialog changes the font as the core operation does, in one undo step.
TEST_F(TransformGlyphs, TheDialogAppliesWhatTheCoreApplies) {
  for (const Choice<TransformOp>& choice : kTransformChoices) {
    DocumentObject fresh;
    Fill(fresh);
    FontCommands run{&fresh, &parent, capture};
    run.SetStatusMessage([this](const QString& text) { status = text; });
    FontModel before = fresh.Font();
    scripted.On<CTransformDialog>([&](CTransformDialog& dialog) {
      ChooseValue(dialog.OperationList(), kTransformChoices, choice.value);
      dialog.FromEdit()->setText(QStringLiteral("65"));
      dialog.ToEdit()->setText(QStringLiteral("90"));
      dialog.ShiftX()->setValue(-2);
      dialog.WrapBox()->setChecked(true);
      dialog.WidthBox()->setValue(12);
      ChooseValue(dialog.AnchorList(), kAnchorChoices, CellAnchor::kBottom);
      EXPECT_FALSE(dialog.Preview()->pixmap().isNull()) << choice.cliName;
      EXPECT_EQ(dialog.Validate(), QString());
      return int{QDialog::Accepted};
    });
    run.TransformGlyphs();
    TransformSettings settings;
    settings.op = choice.value;
    settings.first = choice.value == TransformOp::kResizeCell ? 0 : 65;
    settings.last = choice.value == TransformOp::kResizeCell ? 255 : 90;
    settings.dx = -2;
    settings.dy = 0;
    settings.wrap = true;
    settings.width = 12;
    settings.height = 16;
    settings.anchor = CellAnchor::kBottom;
    const Result<TransformOutcome> outcome = ApplyTransform(before, settings);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(status, QString::fromStdString(TransformMessage(outcome.value()))) << choice.cliName;
    EXPECT_EQ(fresh.Font().cellWidth, before.cellWidth);
    for (int code = 0; code < kCharCount; ++code) {
      ASSERT_EQ(fresh.Font().glyphs[code], before.glyphs[code]) << choice.cliName << " " << code;
      ASSERT_EQ(fresh.Font().charWidth[code], before.charWidth[code]) << choice.cliName;
    }
    EXPECT_EQ(fresh.Font().reservedInt, before.reservedInt) << choice.cliName;
    EXPECT_EQ(fresh.Doc().UndoCount(), 2u) << choice.cliName;
    EXPECT_TRUE(fresh.IsModified()) << choice.cliName;
  }
}

TEST_F(TransformGlyphs, ScopesAndARefusedRange) {
  scripted.On<CTransformDialog>([](CTransformDialog& dialog) {
    ChooseValue(dialog.OperationList(), kTransformChoices, TransformOp::kInvert);
    EXPECT_TRUE(dialog.SelectedScope()->isEnabled());
    dialog.SelectedScope()->setChecked(true);
    EXPECT_EQ(dialog.Validate(), QString());
    EXPECT_EQ(dialog.Settings().first, 'Q');
    EXPECT_EQ(dialog.Settings().last, 'Q');
    dialog.AllScope()->setChecked(true);
    EXPECT_EQ(dialog.Validate(), QString());
    EXPECT_EQ(dialog.Settings().first, 0);
    EXPECT_EQ(dialog.Settings().last, 255);
    dialog.RangeScope()->setChecked(true);
    EXPECT_EQ(dialog.FromEdit()->text(), QStringLiteral("32"));  // the font's range
    EXPECT_EQ(dialog.ToEdit()->text(), QStringLiteral("126"));
    // The range fields take the command line's forms of a code.
    dialog.FromEdit()->setText(QStringLiteral("0x41"));
    dialog.ToEdit()->setText(QStringLiteral("'\u00e9'"));
    EXPECT_EQ(dialog.Validate(), QString());
    EXPECT_EQ(dialog.Settings().first, 'A');
    EXPECT_EQ(dialog.Settings().last, 0xE9);
    dialog.ToEdit()->setText(QStringLiteral("U+005A"));
    EXPECT_EQ(dialog.Validate(), QString());
    EXPECT_EQ(dialog.Settings().last, 'Z');
    dialog.FromEdit()->setText(QStringLiteral("300"));
    EXPECT_EQ(dialog.Validate(), QStringLiteral("Enter an integer between 0 and 255."));
    dialog.FromEdit()->setText(QStringLiteral("A"));
    EXPECT_EQ(dialog.Validate(), QStringLiteral("Enter an integer."));
    return int{QDialog::Rejected};
  });
  commands.SetSelectedChar('Q');
  commands.TransformGlyphs();
  EXPECT_EQ(Doc().UndoCount(), 1u);  // cancelled: nothing changed
  EXPECT_FALSE(document.IsModified());
}

}  // namespace
}  // namespace bitquill
