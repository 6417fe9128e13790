/*
 * Converts between a font and one picture that holds its characters as a grid of equal cells,
 * kSheetColumns to a row. Encoding paints the glyphs into a QImage and lets Qt write the file
 * format into memory. Decoding checks the size, takes the cell size from it and cuts the picture
 * into glyphs by the same code-to-cell rule, so a written sheet reads back slot by slot. Both
 * directions swap the byte order of colours on the way.
 */
#include "image/sheetimage.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace bitquill {
namespace {

// 96 / 0.0254 m = 3779.5, rounded up.
constexpr int kSheetDotsPerMeter = 3780;  // 96 dots per inch

// Far above the largest sheet (4127 x 1031 pixels, 17 MB as 32-bit pixels).
constexpr int kDecodeLimitMegabytes = 64;

QRgb ToQRgb(Color color) {
  return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
              static_cast<int>((color >> 16) & 0xFF));
}

// A Color keeps red in its lowest byte, a QRgb keeps it above green and blue: the QRgb 0xFF102030
// becomes the Color 0x302010, its alpha dropped.
Color FromQRgb(QRgb rgb) {
  return static_cast<Color>(qRed(rgb)) | static_cast<Color>(qGreen(rgb)) << 8 |
         static_cast<Color>(qBlue(rgb)) << 16;
}

// The divisions round down, so a sheet need not be an exact multiple of the grid: at 32 columns a
// width of 263 gives cells of 8, and the last 7 pixel columns are never read.
bool IsValidSheetSize(int width, int height) {
  return IsValidCellSize(width / kSheetColumns) && IsValidCellSize(height / kSheetRows);
}

}  // namespace

Result<std::vector<std::uint8_t>> EncodeSheetImage(const FontModel& font, std::string_view format) {
  const int w = font.cellWidth;
  const int h = font.cellHeight;
  QImage image(kSheetColumns * w, kSheetRows * h, QImage::Format_RGB32);
  // 96 dpi whatever the screen, so the GUI and the command line write the same bytes.
  image.setDotsPerMeterX(kSheetDotsPerMeter);
  image.setDotsPerMeterY(kSheetDotsPerMeter);
  image.fill(ToQRgb(font.backColor));
  for (int code = 0; code < kCharCount; ++code) {
    // The fill above already gave these cells the background colour.
    if (!font.InRange(code)) {
      continue;
    }
    const GlyphImage& glyph = font.glyphs[code];
    const int left = w * (code % kSheetColumns);
    const int top = h * (code / kSheetColumns);
    for (int y = 0; y < h; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(top + y)) + left;
      for (int x = 0; x < w; ++x) {
        line[x] = ToQRgb(glyph.GetPixel(x, y));
      }
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, QByteArray(format.data(), static_cast<qsizetype>(format.size())));
  if (!writer.write(image)) {
    return Error{writer.errorString().toStdString()};
  }
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

namespace {

// The decoders' own complaints while a sheet is read (libpng writes its
// errors to stderr itself, Qt's handlers through its messages), for the
// command line, where the reader's one message says what the user needs.
class QuietDecoders {
 public:
  // Descriptor 2 belongs to the whole process, so output of other threads is silenced too while
  // this object lives. The old descriptor is duplicated first, because dup2 closes it.
  QuietDecoders()
      : previous_(
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})),
        savedStderr_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (savedStderr_ >= 0 && null >= 0) {
      ::dup2(null, STDERR_FILENO);
    }
    if (null >= 0) {
      ::close(null);
    }
  }
  ~QuietDecoders() {
    // Without a saved descriptor the constructor left stderr alone, so there is nothing to put
    // back.
    if (savedStderr_ >= 0) {
      ::dup2(savedStderr_, STDERR_FILENO);
      ::close(savedStderr_);
    }
    qInstallMessageHandler(previous_);
  }
  QuietDecoders(const QuietDecoders&) = delete;
  QuietDecoders& operator=(const QuietDecoders&) = delete;

 private:
  QtMessageHandler previous_;
  int savedStderr_;
};

}  // namespace

Result<SheetImport> ReadSheetImageQuietly(std::span<const std::uint8_t> bytes) {
  // Has to be a named object: it restores both outputs when the function returns, after the read.
  const QuietDecoders quiet;
  return ReadSheetImage(bytes);
}

Result<SheetImport> ReadSheetImage(std::span<const std::uint8_t> bytes) {
  // Wraps the caller's bytes without copying them, so they must stay alive until the read is done.
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
  QImageReader reader(&buffer);
  if (!reader.canRead()) {
    return Error{kImageCannotBeOpened};
  }
  const QSize announced = reader.size();
  // Some formats do not tell their size before decoding; those pass here and are caught by the
  // check on the decoded image.
  if (announced.isValid() && !IsValidSheetSize(announced.width(), announced.height())) {
    return Error{kInvalidBitmapDimensions};
  }
  QImage image = reader.read();
  if (image.isNull()) {
    return Error{kImageCannotBeOpened};
  }
  if (!IsValidSheetSize(image.width(), image.height())) {
    return Error{kInvalidBitmapDimensions};
  }
  // Non-premultiplied 32-bit pixels: red, green and blue as they are, alpha ignored.
  image = image.convertToFormat(QImage::Format_ARGB32);

  SheetImport sheet;
  sheet.cellWidth = image.width() / kSheetColumns;
  sheet.cellHeight = image.height() / kSheetRows;
  for (int code = 0; code < kCharCount; ++code) {
    GlyphImage& cell = sheet.cells[code];
    cell.Create(sheet.cellWidth, sheet.cellHeight);
    const int left = sheet.cellWidth * (code % kSheetColumns);
    const int top = sheet.cellHeight * (code / kSheetColumns);
    for (int y = 0; y < sheet.cellHeight; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(top + y)) + left;
      for (int x = 0; x < sheet.cellWidth; ++x) {
        cell.SetPixel(x, y, FromQRgb(line[x]));
      }
    }
  }
  return sheet;
}

}  // namespace bitquill
