#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "capture/capturesettings.h"
#include "view/capturepreview.h"
#include "view/systemfontcapture.h"

namespace bitquill {
namespace {

// Colours of the preview other than pure black and white and the frame grey:
// the grey steps an anti-aliased capture draws.
int GreyPixels(const QImage& image) {
  int greys = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      greys += c != qRgb(0, 0, 0) && c != qRgb(255, 255, 255) && c != qRgb(0xC0, 0xC0, 0xC0);
    }
  }
  return greys;
}

// The dialog shows what its settings would capture and follows their
// changes; a wrong field shows its message instead.
TEST(CapturePreview, FollowsTheDialogsSettings) {
  CSystemFontCapture dialog;
  dialog.settings = InitialLastCapture();
  dialog.settings.faceName = u"DejaVu Sans Mono";
  dialog.qualityPreselect = "Non-Antialiased";
  dialog.weightPreselect = "500 - Medium";
  dialog.Open();
  ASSERT_FALSE(dialog.Preview()->pixmap().isNull()) << dialog.PreviewStatus()->text().toStdString();
  const QImage sharp = dialog.Preview()->pixmap().toImage();
  EXPECT_EQ(GreyPixels(sharp), 0);

  dialog.QualityList()->setCurrentText(QStringLiteral("Antialiased"));
  dialog.UpdatePreview();
  EXPECT_GT(GreyPixels(dialog.Preview()->pixmap().toImage()), 0);

  dialog.Edit(CaptureField::kPixelHeight)->setText(QStringLiteral("x"));
  dialog.UpdatePreview();
  EXPECT_TRUE(dialog.Preview()->pixmap().isNull());
  EXPECT_EQ(dialog.PreviewStatus()->text(), QStringLiteral("Enter an integer."));
}

TEST(CapturePreview, DrawsTheSampleAndTheRangesFirstGlyphs) {
  CaptureSettings settings = InitialLastCapture();
  settings.faceName = u"DejaVu Sans Mono";
  settings.quality = "Non-Antialiased";
  settings.weight = "500 - Medium";
  settings.rangeStart = 200;
  settings.rangeEnd = 202;  // three glyphs of the range after the eight of the sample
  FontModel scratch;
  const Result<QImage> image = RenderCapturePreview(settings, 8, 16, scratch, 10000, 20);
  ASSERT_TRUE(image.ok()) << image.message();
  EXPECT_EQ(image->size(), QSize(11 * (8 + 2) + 2, 16 + 4));
  // A preview drawn after another shows what a fresh one shows: the face's
  // own baseline, not the one the earlier preview set.
  settings.changeSize = false;  // the cell stays: the scratch font is drawn into again
  settings.pixelHeight = 8;
  ASSERT_TRUE(RenderCapturePreview(settings, 16, 24, scratch, 10000, 200).ok());
  settings.pixelHeight = 20;
  const Result<QImage> again = RenderCapturePreview(settings, 16, 24, scratch, 10000, 200);
  FontModel fresh;
  const Result<QImage> first = RenderCapturePreview(settings, 16, 24, fresh, 10000, 200);
  ASSERT_TRUE(again.ok() && first.ok());
  EXPECT_EQ(again.value(), first.value());
}

}  // namespace
}  // namespace bitquill
