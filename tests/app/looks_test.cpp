/*
 * Checks that each look in kLooks keeps enough contrast to be read. The test applies one look to
 * the whole application, then measures palette text, tool icons and a radio mark against it.
 */
#include "app/looks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "editor/propcharedit.h"
#include "support/contrast.h"

namespace bitquill {
namespace {

class Looks : public testing::TestWithParam<Look> {
 protected:
  // The look is application-wide, so without this it would carry over into later tests; it also
  // runs after a failed assertion.
  void TearDown() override { ApplyLook(kDefaultLook); }
};

// Text is 4.5 : 1 against its ground in every look; the editor's tool
// pictures (their darkest pixel against the button) 3 : 1; a checked radio
// mark stands 3 : 1 from the unchecked one.
TEST_P(Looks, TextIconsAndMarksStandOut) {
  ApplyLook(GetParam().id);
  const QPalette palette = QApplication::palette();
  const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
      {QPalette::WindowText, QPalette::Window},
      {QPalette::ButtonText, QPalette::Button},
      {QPalette::Text, QPalette::Base},
      {QPalette::HighlightedText, QPalette::Highlight}};
  for (const auto& [text, ground] : pairs) {
    EXPECT_GE(Contrast(palette.color(text), palette.color(ground)), 4.5) << text;
  }

  CPropCharEdit editor;
  for (const DrawTool tool : {DrawTool::kPencil, DrawTool::kLine, DrawTool::kRectangle,
                              DrawTool::kFilledRectangle, DrawTool::kFill, DrawTool::kSelect}) {
    const QImage icon = editor.ToolButton(tool)->icon().pixmap(20, 20).toImage();
    // Starts above the luminance scale, which ends at 1, so a value still at 2 means the icon had
    // no opaque pixel.
    double darkest = 2;
    QColor darkestColor;
    for (int y = 0; y < icon.height(); ++y) {
      for (int x = 0; x < icon.width(); ++x) {
        const QColor pixel = icon.pixelColor(x, y);
        // Partly transparent edge pixels are skipped, since their stored colour is not the one
        // seen on the button.
        if (pixel.alpha() == 255 && Luminance(pixel) < darkest) {
          darkest = Luminance(pixel);
          darkestColor = pixel;
        }
      }
    }
    ASSERT_LT(darkest, 2) << static_cast<int>(tool);
    EXPECT_GE(Contrast(darkestColor, palette.color(QPalette::Button)), 3.0)
        << static_cast<int>(tool);
  }

  QRadioButton radio(QStringLiteral("Clone"));
  radio.resize(radio.sizeHint());
  const auto drawn = [&radio](bool checked) {
    radio.setChecked(checked);
    QImage image(radio.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; the same fill for both pictures leaves the mark as
    // their difference.
    image.fill(QApplication::palette().color(QPalette::Window));
    radio.render(&image);
    return image;
  };
  const QImage off = drawn(false);
  const QImage on = drawn(true);
  // 1 is the contrast of equal colours, so identical pictures fail the check.
  double mark = 1;
  for (int y = 0; y < on.height(); ++y) {
    for (int x = 0; x < on.height(); ++x) {  // the indicator, left of the text
      mark = std::max(mark, Contrast(on.pixelColor(x, y), off.pixelColor(x, y)));
    }
  }
  EXPECT_GE(mark, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Every, Looks, testing::ValuesIn(kLooks),
                         [](const testing::TestParamInfo<Look>& look) {
                           // The id becomes the test's name, so ids must be unique and not
                           // negative: gtest does not accept a minus sign.
                           return std::to_string(look.param.id);
                         });

}  // namespace
}  // namespace bitquill
