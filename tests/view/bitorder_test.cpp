#include <gtest/gtest.h>

#include <QComboBox>

#include "support/glyphart.h"
#include "view/bitorderpicture.h"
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

}  // namespace
}  // namespace bitquill
