/*
 * Runs the glyph transform dialog through FontCommands::TransformGlyphs and checks what reaches
 * the font, the undo history, the status text and the preview. A test registers a handler that
 * plays the user, and the command runs it when it opens the dialog: an accepted answer applies the
 * settings, a rejected one changes nothing. Selection and settings storage are therefore put in
 * place before the command is called, though the handler that relies on them may stand above those
 * lines. The fixture's font has the same ink in every run, so a result can be compared pixel by
 * pixel with ApplyTransform.
 */
#include "view/transformdialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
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
  // After Fill the document counts one undo state and is not modified; the tests measure their own
  // steps from there.
  TransformGlyphs() {
    Fill(document);
    commands.SetStatusMessage([this](const QString& text) { status = text; });
  }
  // A new 8 x 16 font with random ink, range 32..126.
  static void Fill(DocumentObject& doc) {
    // Static, so that a test can fill further documents. The fixed seed gives each of them the
    // same ink, at about one pixel in three within columns 1 to 6 and rows 3 to 11. The empty
    // margin leaves room for ink to move before it meets the cell's edge.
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
  // Declared after the document, the parent and the capture settings, since it is constructed from
  // them.
  FontCommands commands{&document, &parent, capture};
  ScriptedDialogs scripted;
  RecordingMessages messages;
  QString status;
};

// Each operation through the dialog changes the font as the core operation does, in one undo step.
TEST_F(TransformGlyphs, TheDialogAppliesWhatTheCoreApplies) {
  for (const Choice<TransformOp>& choice : kTransformChoices) {
    // A new document for each operation keeps one result from feeding the next and lets the undo
    // count below start from the same number.
    DocumentObject fresh;
    Fill(fresh);
    FontCommands run{&fresh, &parent, capture};
    run.SetStatusMessage([this](const QString& text) { status = text; });
    // A copy, taken before the command runs. ApplyTransform later changes it in place, so from
    // then on it holds the expected font, not the earlier one.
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
    // The font has one cell size for all its glyphs, so a resize covers slots 0 to 255 even though
    // 65 and 90 were typed.
    settings.first = choice.value == TransformOp::kResizeCell ? 0 : 65;
    settings.last = choice.value == TransformOp::kResizeCell ? 255 : 90;
    settings.dx = -2;
    // The handler enters neither dy nor height: 0 and 16 are what the dialog has to start with, 16
    // being the cell's height. Fields not assigned here keep the defaults of TransformSettings, so
    // the dialog's untouched controls have to agree with those as well.
    settings.dy = 0;
    settings.wrap = true;
    settings.width = 12;
    settings.height = 16;
    settings.anchor = CellAnchor::kBottom;
    const Result<TransformOutcome> outcome = ApplyTransform(before, settings);
    // The value is read only after this check; a failure ends the test here.
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(status, QString::fromStdString(TransformMessage(outcome.value()))) << choice.cliName;
    EXPECT_EQ(fresh.Font().cellWidth, before.cellWidth);
    // ASSERT stops at the first slot that differs, where EXPECT could report up to 256 of them for
    // one wrong operation.
    for (int code = 0; code < kCharCount; ++code) {
      ASSERT_EQ(fresh.Font().glyphs[code], before.glyphs[code]) << choice.cliName << " " << code;
      ASSERT_EQ(fresh.Font().charWidth[code], before.charWidth[code]) << choice.cliName;
    }
    EXPECT_EQ(fresh.Font().reservedInt, before.reservedInt) << choice.cliName;
    // One state from the setup and one from the transform; a second step for the same transform
    // would make it 3.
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
    // 'Q' is selected below, before the command opens the dialog. A single glyph is a range whose
    // two ends are equal.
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
    // The quoted character is U+00E9, which the new font holds in slot 0xE9 (233). In the same way
    // 0x41 is 65, 'A', and U+005A is 90, 'Z'.
    dialog.ToEdit()->setText(QStringLiteral("'\u00e9'"));
    EXPECT_EQ(dialog.Validate(), QString());
    EXPECT_EQ(dialog.Settings().first, 'A');
    EXPECT_EQ(dialog.Settings().last, 0xE9);
    dialog.ToEdit()->setText(QStringLiteral("U+005A"));
    EXPECT_EQ(dialog.Validate(), QString());
    EXPECT_EQ(dialog.Settings().last, 'Z');
    dialog.FromEdit()->setText(QStringLiteral("300"));
    EXPECT_EQ(dialog.Validate(), QStringLiteral("Enter an integer between 0 and 255."));
    // A letter without quotes is not read as a code, so it gets the message for a non-number,
    // while 300 is a number and fails on its range.
    dialog.FromEdit()->setText(QStringLiteral("A"));
    EXPECT_EQ(dialog.Validate(), QStringLiteral("Enter an integer."));
    return int{QDialog::Rejected};
  });
  commands.SetSelectedChar('Q');
  commands.TransformGlyphs();
  EXPECT_EQ(Doc().UndoCount(), 1u);  // cancelled: nothing changed
  EXPECT_FALSE(document.IsModified());
}

// Several selected slots are the selected scope, chosen at the start; the
// transform changes them alone, in one step.
TEST_F(TransformGlyphs, SeveralSelectedSlotsAreTheSelectedScope) {
  // A copy, because Font() refers to the live font that the transform is about to change.
  const FontModel before = Font();
  commands.SetSelectedChar(70);
  commands.SetSelectedSlots({65, 67, 70});
  scripted.On<CTransformDialog>([](CTransformDialog& dialog) {
    EXPECT_TRUE(dialog.SelectedScope()->isChecked());
    EXPECT_EQ(dialog.SelectedScope()->text(), QStringLiteral("Selected glyphs (3)"));
    ChooseValue(dialog.OperationList(), kTransformChoices, TransformOp::kInvert);
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.TransformGlyphs();
  EXPECT_EQ(Doc().UndoLabel(), "Invert 3 Glyphs");
  // The loop takes in the gaps 66, 68 and 69 and a neighbour on either side, so a transform of the
  // whole span 65 to 70 would fail here. Inverting changes any glyph, which is why a selected one
  // must differ.
  for (int code = 64; code <= 71; ++code) {
    const bool selected = code == 65 || code == 67 || code == 70;
    EXPECT_EQ(Font().glyphs[code] == before.glyphs[code], !selected) << code;
  }
}

// The dialog opens on the operation and numbers of the last transform that
// ran; one cancelled leaves them.
TEST_F(TransformGlyphs, TheDialogRemembersTheLastTransformThatRan) {
  QTemporaryDir dir;
  // An INI file in the temporary directory keeps the test away from the user's own settings.
  QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
  commands.SetSettings(&settings);
  scripted.On<CTransformDialog>([](CTransformDialog& dialog) {
    ChooseValue(dialog.OperationList(), kTransformChoices, TransformOp::kShift);
    dialog.ShiftX()->setValue(-3);
    dialog.ShiftY()->setValue(2);
    dialog.WrapBox()->setChecked(true);
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.TransformGlyphs();
  scripted.On<CTransformDialog>([](CTransformDialog& dialog) {
    // These choices are cancelled: neither Italic nor the slant of 2 may show up when the dialog
    // opens a third time.
    ChooseValue(dialog.OperationList(), kTransformChoices, TransformOp::kItalic);
    dialog.SlantBox()->setValue(2);
    return int{QDialog::Rejected};
  });
  commands.TransformGlyphs();
  QString seen;
  scripted.On<CTransformDialog>([&seen](CTransformDialog& dialog) {
    // The arg calls bind to the literal alone, before the operation's name is put in front. The
    // checked box prints as 1.
    seen = dialog.OperationList()->currentText() + QStringLiteral("|%1|%2|%3|%4")
                                                       .arg(dialog.ShiftX()->value())
                                                       .arg(dialog.ShiftY()->value())
                                                       .arg(dialog.WrapBox()->isChecked())
                                                       .arg(dialog.SlantBox()->value());
    return int{QDialog::Rejected};
  });
  commands.TransformGlyphs();
  // The numbers are those of the accepted shift; the slant is 4, not the cancelled 2.
  EXPECT_EQ(seen, QStringLiteral("Shift|-3|2|1|4"));
}

// Whether a part of the preview holds a pixel of the colour.
bool Shows(const QImage& image, const QRect& part, const QColor& color) {
  // The right and bottom of a QRect are its last column and row, hence the inclusive bounds. The
  // colour must match exactly, so a shade blended by scaling does not count, and an empty part
  // gives false.
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) {
      if (image.pixelColor(x, y) == color) {
        return true;
      }
    }
  }
  return false;
}

// Eight glyphs of 128 x 128 are scaled down into the preview whole: the
// last one's change shows at its right end. Fit Widths draws the widths it
// sets, which only the row after it has.
TEST_F(TransformGlyphs, ThePreviewFitsLargeCellsAndShowsTheWidthsSet) {
  // Eight cells of 128 are 1024 pixels wide, more than twice the 480 the preview may take, so they
  // fit only when scaled down.
  SetUpFont(document, [](FontModel& font) { font.ResizeCells(128, 128); });
  scripted.On<CTransformDialog>([](CTransformDialog& dialog) {
    ChooseValue(dialog.OperationList(), kTransformChoices, TransformOp::kInvert);
    dialog.RangeScope()->setChecked(true);
    dialog.FromEdit()->setText(QStringLiteral("65"));
    dialog.ToEdit()->setText(QStringLiteral("72"));
    const QImage image = dialog.Preview()->pixmap().toImage();
    EXPECT_LE(image.width(), 480);
    EXPECT_LE(image.height(), 180);
    // The eighth inverted glyph, black where it was white, in the lower row's last eighth.
    EXPECT_TRUE(Shows(image, QRect(image.width() * 7 / 8 - 8, image.height() / 2 + 4, 8, 8),
                      QColor(Qt::black)));
    return int{QDialog::Rejected};
  });
  commands.TransformGlyphs();

  // The first run was cancelled, so only the cell size has to be put back for the second half.
  SetUpFont(document, [](FontModel& font) { font.ResizeCells(8, 16); });
  scripted.On<CTransformDialog>([](CTransformDialog& dialog) {
    ChooseValue(dialog.OperationList(), kTransformChoices, TransformOp::kFitWidths);
    dialog.RangeScope()->setChecked(true);
    const QImage image = dialog.Preview()->pixmap().toImage();
    // The widths are drawn in the palette's highlight colour, so finding that colour tells whether
    // a row shows them.
    const QColor widths = dialog.palette().color(QPalette::Highlight);
    const int middle = image.height() / 2;
    // The upper row, the glyphs before the change, is searched only to 8 pixels above the middle,
    // so marks close to the border between the rows are not counted against it.
    EXPECT_FALSE(Shows(image, QRect(0, 0, image.width(), middle - 8), widths));
    EXPECT_TRUE(Shows(image, QRect(0, middle, image.width(), image.height() - middle), widths));
    return int{QDialog::Rejected};
  });
  commands.TransformGlyphs();
}

}  // namespace
}  // namespace bitquill
