#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "formats/presets/hirestext.h"
#include "formats/presets/romfont.h"
#include "formats/tables/writtenlayout.h"
#include "support/glyphart.h"
#include "view/bitorderpicture.h"
#include "view/choicelist.h"
#include "view/fontexportdialog.h"

namespace bitquill {
namespace {

// The picture follows the dialog's scan order and unit size, and each label
// names the bit the packing sets for that pixel alone.
TEST(BitOrderPicture, FollowsTheDialogAndAgreesWithThePacking) {
  FontModel font;
  font.InitBlankFont(5, 3);
  font.firstChar = 65;
  DrawGlyph(font, 65, {"#...#"});
  CFontExportDialog dialog;
  dialog.Load(font);
  BitOrderPicture* picture = dialog.Picture();
  dialog.CustomRadio()->setChecked(true);
  struct Case {
    const char* scan;
    const char* unit;
    std::vector<std::pair<QPoint, const char*>> labels;
  };
  const Case cases[] = {
      {"Start Top-Left, Scan Horizontal",
       "Byte",
       {{{0, 0}, "0.7"}, {{4, 0}, "0.3"}, {{3, 1}, "1.7"}}},
      {"Start Bottom-Left, Scan Vertical",
       "2-Byte (word)",
       {{{0, 2}, "0.15"}, {{0, 0}, "0.13"}, {{1, 2}, "0.12"}, {{4, 0}, "0.1"}}},
  };
  for (const Case& c : cases) {
    dialog.List(ExportList::kScan)->setCurrentText(QString::fromUtf8(c.scan));
    dialog.List(ExportList::kUnit)->setCurrentText(QString::fromUtf8(c.unit));
    for (const auto& [point, label] : c.labels) {
      EXPECT_EQ(picture->Label(point.x(), point.y()), QString::fromUtf8(label))
          << c.scan << " " << c.unit << " at " << point.x() << "," << point.y();
    }
    // Every label against the packing of that pixel alone.
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        GlyphImage glyph;
        glyph.Create(5, 3, kWhite);
        glyph.SetPixel(x, y, kBlack);
        std::vector<std::uint32_t> units;
        PackGlyph(glyph, 5, 3, picture->Layout(), PixelLevels(kWhite, kBlack, 1), units);
        const auto set = std::find_if(units.begin(), units.end(), [](auto u) { return u != 0; });
        ASSERT_NE(set, units.end());
        int bit = 0;
        while ((*set >> bit) != 1u) {
          ++bit;
        }
        EXPECT_EQ(picture->Label(x, y), QStringLiteral("%1.%2").arg(set - units.begin()).arg(bit));
      }
    }
  }
  EXPECT_GT(picture->sizeHint().width(), 5 * 20);  // drawn large
}

// The picture shows what the chosen export writes, and says what it ignores.
TEST(BitOrderPicture, ShowsWhatTheChosenExportWrites) {
  FontModel font;
  font.InitBlankFont(10, 3);
  font.firstChar = 65;
  CFontExportDialog dialog;
  dialog.Load(font);
  BitOrderPicture* picture = dialog.Picture();
  dialog.CustomRadio()->setChecked(true);
  dialog.List(ExportList::kScan)->setCurrentText(QStringLiteral("Start Top-Left, Scan Vertical"));
  dialog.List(ExportList::kUnit)->setCurrentText(QStringLiteral("2-Byte (word)"));
  EXPECT_TRUE(picture->isEnabled());
  EXPECT_TRUE(dialog.LayoutNote()->text().isEmpty());
  EXPECT_EQ(picture->Label(0, 1), QStringLiteral("0.14"));  // the custom layout: down first

  const struct {
    ExportFormat format;
    QPoint pixel;
    const char* label;  // rows of whole bytes for BDF, rows run on for GFX
    const char* note;
  } formats[] = {
      {ExportFormat::kBdfFont, {0, 1}, "2.7", "BDF and PSF"},
      {ExportFormat::kGfxHeader, {0, 1}, "1.5", "Adafruit GFX"},
      {ExportFormat::kLvglBinary, {9, 0}, "1.6", "LVGL"},
  };
  for (const auto& f : formats) {
    ChooseValue(dialog.List(ExportList::kFormat), kFormatChoices, f.format);
    EXPECT_TRUE(picture->isEnabled());
    EXPECT_EQ(picture->Label(f.pixel.x(), f.pixel.y()), QString::fromUtf8(f.label)) << f.note;
    EXPECT_TRUE(dialog.LayoutNote()->text().startsWith(QString::fromUtf8(f.note))) << f.note;
  }
  // A preset shows its own places: the hi-res text's second long from row
  // 4, the leftmost pixel in the lowest bit; the ROM font's even bits. The
  // XML text has no bits to show.
  dialog.PresetRadio()->setChecked(true);
  EXPECT_FALSE(dialog.CustomRadio()->isChecked());  // one of the two, always
  EXPECT_TRUE(picture->isEnabled());
  EXPECT_TRUE(dialog.LayoutNote()->text().startsWith(
      QStringLiteral("Parallax Propeller HiRes Text: characters 0 to 127 in 8 x 12 cells")));
  EXPECT_EQ(picture->Label(1, 2), QStringLiteral("0.17"));
  EXPECT_EQ(picture->Label(9, 0), QString());  // past the preset's 8 columns: not written
  ChooseValue(dialog.List(ExportList::kPreset), kPresetChoices, PresetType::kRomFont);
  EXPECT_EQ(picture->Label(3, 1), QStringLiteral("1.6"));
  ChooseValue(dialog.List(ExportList::kPreset), kPresetChoices, PresetType::kXmlFile);
  EXPECT_FALSE(picture->isEnabled());
  EXPECT_EQ(dialog.LayoutNote()->text(),
            QStringLiteral("XML Format Text File writes a layout of its own; the custom "
                           "settings are not used."));

  // A click chooses a pixel; the line under the picture names its place.
  dialog.CustomRadio()->setChecked(true);
  ChooseValue(dialog.List(ExportList::kFormat), kFormatChoices, ExportFormat::kBdfFont);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const int square = picture->Square();
  QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(9 * square + 1, 2 * square + 1));
  EXPECT_EQ(picture->ChosenPixel(), QPoint(9, 2));
  EXPECT_EQ(dialog.PixelLine()->text(), QStringLiteral("Pixel (9, 2): unit 5, bit 6"));
}

// The presets' places are where their writers put a pixel: one inked pixel
// sets that bit of that unit alone.
TEST(BitOrderPicture, APresetsPlacesAreWhereItsWriterPutsThePixel) {
  ExportSettings preset;
  preset.usePreset = true;
  preset.presetType = PresetType::kHiResText;
  const WrittenLayout hires = LayoutWritten(preset);
  ASSERT_NE(hires.placed, nullptr);
  FontModel font;
  font.InitBlankFont(8, 12);
  font.glyphs[65].SetPixel(5, 6, font.foreColor);
  const Result<std::u16string> text = ExportHiResText(font);
  ASSERT_TRUE(text.ok());
  const Result<HiResLongs> longs = ParseHiResText(text.value());
  ASSERT_TRUE(longs.ok());
  const BitPosition hiresPlace = hires.placed(8, 12)[6 * 8 + 5];
  EXPECT_EQ(longs.value()[static_cast<std::size_t>(hiresPlace.unit * 128 + 65)],
            1u << hiresPlace.bit);

  preset.presetType = PresetType::kRomFont;
  const WrittenLayout rom = LayoutWritten(preset);
  ASSERT_NE(rom.placed, nullptr);
  FontModel pair;
  pair.InitBlankFont(16, 32);
  pair.firstChar = 0;
  pair.lastChar = 1;
  pair.glyphs[0].SetPixel(7, 3, pair.foreColor);
  const Result<std::vector<std::uint8_t>> bytes = ExportRomFont(pair);
  ASSERT_TRUE(bytes.ok());
  const BitPosition romPlace = rom.placed(16, 32)[3 * 16 + 7];
  std::uint32_t set = 0;
  for (int i = 0; i < 4; ++i) {
    set |=
        static_cast<std::uint32_t>(bytes.value()[static_cast<std::size_t>(romPlace.unit * 4 + i)])
        << (8 * i);
  }
  EXPECT_EQ(set, 1u << romPlace.bit);
}

// The picture takes the room it is given: every column of a 20 x 18 glyph
// lies inside it when that room is less than the picture asks for; labels
// show wherever the widest fits (8 x 16 in bytes at 30-pixel squares); a
// grey level is drawn between paper and ink.
TEST(BitOrderPicture, FitsItsRoomLabelsWhereANumberFitsAndDrawsGreyLevels) {
  BitOrderPicture picture;
  GlyphImage glyph;
  glyph.Create(20, 18, kWhite);
  picture.SetGlyph(glyph, kBlack);
  picture.resize(picture.sizeHint() / 2);
  EXPECT_LE(20 * picture.Square(), picture.width());
  EXPECT_LE(18 * picture.Square(), picture.height());

  glyph.Create(8, 16, kWhite);
  glyph.SetPixel(1, 0, kBlack);
  glyph.SetPixel(2, 0, 0x808080);
  picture.SetGlyph(glyph, kBlack, kWhite);
  UnitLayout bytes;
  picture.SetLayout(bytes);
  EXPECT_GT(picture.LabelPixelSize(30), 0);
  EXPECT_EQ(picture.LabelPixelSize(8), 0);

  picture.resize(8 * 30 + 1, 16 * 30 + 1);
  ASSERT_EQ(picture.Square(), 30);
  QImage shown(picture.size(), QImage::Format_RGB32);
  picture.render(&shown);
  const auto lightness = [&shown](int x) { return qGray(shown.pixel(x * 30 + 3, 3)); };
  EXPECT_LT(lightness(1), lightness(2));  // ink darker than the grey level
  EXPECT_LT(lightness(2), lightness(0));  // the grey level darker than paper
}

}  // namespace
}  // namespace bitquill
