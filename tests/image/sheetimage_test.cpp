/*
 * These tests turn a font into one picture of all 256 characters and back. EncodeSheetImage writes
 * the sheet as bmp or png bytes, ReadSheetImage cuts an image into cells, and ApplySheetImage
 * moves those cells into a font. The sheet is a grid of 32 columns and 8 rows, so code c is at
 * column c % 32 and row c / 32, and the cell size follows from the image size. Encode and Decode
 * use Qt directly, so each direction can be checked without the other.
 */
#include "image/sheetimage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QBuffer>
#include <QImage>

#include "support/glyphart.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Encode(const QImage& image, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return Bytes(data.begin(), data.end());
}

QImage Decode(const Bytes& bytes) {
  return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                          static_cast<int>(bytes.size()));
}

TEST(SheetImage, SavesTheCellsInTheirGridAndOutOfRangeInBackground) {
  FontModel font;
  font.backColor = 0x00FFFF;  // yellow
  font.InitBlankFont(8, 16);
  font.firstChar = 32;
  font.lastChar = 127;
  // Colours in a font keep red in the lowest byte, while qRgb takes red first, so 0x0000FF here is
  // qRgb(255, 0, 0) in the image.
  font.glyphs[33].SetPixel(1, 2, 0x0000FF);  // red
  font.glyphs[10].SetPixel(0, 0, 0x0000FF);  // out of range: not drawn
  for (const char* format : {"bmp", "png"}) {
    const auto bytes = EncodeSheetImage(font, format);
    ASSERT_TRUE(bytes.ok()) << bytes.message();
    const QImage image = Decode(bytes.value());
    ASSERT_EQ(image.size(), QSize(256, 128)) << format;
    // Code 33 is in column 1 of row 1, so its pixel 1,2 is at 9,18 of the sheet.
    EXPECT_EQ(image.pixel(8 * 1 + 1, 16 * 1 + 2), qRgb(255, 0, 0)) << format;
    EXPECT_EQ(image.pixel(8 * 10, 0), qRgb(255, 255, 0)) << format;
    EXPECT_FALSE(image.hasAlphaChannel()) << format;
  }
}

TEST(SheetImage, LargestFontMakesA4096By1024Sheet) {
  FontModel font;
  font.InitBlankFont(128, 128);
  const auto bytes = EncodeSheetImage(font, "png");
  ASSERT_TRUE(bytes.ok());
  // The largest cell is 128 pixels each way: 32 * 128 = 4096 and 8 * 128 = 1024.
  EXPECT_EQ(Decode(bytes.value()).size(), QSize(4096, 1024));
}

TEST(SheetImage, SaveThenLoadGivesTheGlyphsBack) {
  FontModel font;
  font.InitBlankFont(5, 7);
  font.firstChar = 0;
  font.lastChar = 255;
  for (int c = 0; c < 256; ++c) {
    // The position repeats after 35 codes, so the colour changes with the code too; otherwise
    // codes 0 and 35 would look alike and a swap could go unseen.
    font.glyphs[c].SetPixel(c % 5, c % 7, static_cast<Color>(c * 65793 + 1));
  }
  const auto bytes = EncodeSheetImage(font, "bmp");
  ASSERT_TRUE(bytes.ok());
  auto sheet = ReadSheetImage(bytes.value());
  ASSERT_TRUE(sheet.ok()) << sheet.message();

  FontModel loaded;
  loaded.InitBlankFont(8, 16);
  // The heights get a known value that differs from the sheet's cell height of 7, so a change to
  // them would show.
  loaded.charHeight.fill(16);
  ApplySheetImage(std::move(sheet.value()), loaded);
  EXPECT_EQ(loaded.cellWidth, 5);
  EXPECT_EQ(loaded.cellHeight, 7);
  for (int c = 0; c < 256; ++c) {
    ASSERT_EQ(loaded.glyphs[c], font.glyphs[c]) << c;
    ASSERT_EQ(loaded.charWidth[c], 5);
    ASSERT_EQ(loaded.charHeight[c], 16);  // heights are left as they are
  }
}

TEST(SheetImage, CellSizeIsRoundedDownAndColoursKept) {
  // 260 / 32 gives 8 with 4 pixels over, and 130 / 8 gives 16 with 2 over; these strips at the
  // right and the bottom belong to no cell.
  QImage image(260, 130, QImage::Format_ARGB32);
  image.fill(qRgba(255, 255, 0, 0));  // yellow, fully transparent: alpha is ignored
  image.setPixel(8 * 3 + 7, 15, qRgba(255, 0, 0, 255));
  image.setPixel(259, 129, qRgb(0, 0, 255));  // in the ignored margin
  auto sheet = ReadSheetImage(Encode(image, "png"));
  ASSERT_TRUE(sheet.ok()) << sheet.message();
  EXPECT_EQ(sheet->cellWidth, 8);
  EXPECT_EQ(sheet->cellHeight, 16);
  EXPECT_EQ(sheet->cells[3].GetPixel(7, 15), 0x0000FFu);
  EXPECT_EQ(sheet->cells[3].GetPixel(0, 0), 0x00FFFFu);
  // This is the last pixel in use, 255,127 of the image; the blue one in the margin must not reach
  // it.
  EXPECT_EQ(sheet->cells[255].GetPixel(7, 15), 0x00FFFFu);
}

TEST(SheetImage, BadImagesAreRefusedWithTheirMessages) {
  struct Case {
    QSize size;
    const char* message;
  };
  // Each size breaks one limit: 4128 / 32 is 129, one more than the widest cell; 31 is too narrow
  // for 32 columns; and 7 is too low for 8 rows.
  for (const Case& c :
       {Case{{4128, 64}, kInvalidBitmapDimensions}, Case{{31, 800}, kInvalidBitmapDimensions},
        Case{{32, 7}, kInvalidBitmapDimensions}}) {
    QImage image(c.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto sheet = ReadSheetImage(Encode(image, "bmp"));
    ASSERT_FALSE(sheet.ok());
    EXPECT_EQ(sheet.message(), c.message);
  }
  const Bytes notAnImage = {'h', 'e', 'l', 'l', 'o'};
  EXPECT_EQ(ReadSheetImage(notAnImage).message(), kImageCannotBeOpened);
  EXPECT_EQ(ReadSheetImage(Bytes{}).message(), kImageCannotBeOpened);
}

// The checksum that PNG chunks carry, computed bit by bit. The register starts with all bits set
// and is inverted at the end.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) {
      // Subtracting the lowest bit from 0 gives all ones or zero, so the polynomial is applied
      // only when that bit was 1.
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

TEST(SheetImage, HugeImageIsRefusedFromItsHeader) {
  // A PNG whose header announces 100000 x 100000 pixels over the data of a tiny image.
  QImage small(32, 8, QImage::Format_RGB32);
  small.fill(Qt::white);
  Bytes bytes = Encode(small, "png");
  const auto putBigEndian = [&bytes](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      // PNG numbers have their highest byte first: 100000 is 0x000186A0 and is stored as 00 01 86
      // A0.
      bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }
  };
  putBigEndian(16, 100000);  // IHDR width
  putBigEndian(20, 100000);  // IHDR height
  // The checksum covers the chunk's four type letters and its 13 data bytes, 17 from offset 12, so
  // it has to be renewed after both sizes are written. With the old one, a decoder could reject
  // the data as damaged before the size is judged.
  putBigEndian(29, Crc32(bytes.data() + 12, 17));
  const auto sheet = ReadSheetImage(bytes);
  ASSERT_FALSE(sheet.ok());
  EXPECT_EQ(sheet.message(), kInvalidBitmapDimensions);
}

// Whatever the screen (or none, on the command line), both forms say 96 dpi.
TEST(SheetImage, WritesNinetySixDotsPerInch) {
  FontModel font;
  font.InitBlankFont(8, 16);
  const auto bmp = EncodeSheetImage(font, "bmp");
  ASSERT_TRUE(bmp.ok());
  const Bytes perMetre = {0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0};  // 3780, little-endian
  // In a BMP the two resolutions follow the 14 bytes of the file header and 24 of the next. 96
  // dots per inch are 96 / 0.0254 = 3779.5 per metre, rounded to 3780, which is 0x0EC4.
  EXPECT_EQ(Bytes(bmp->begin() + 38, bmp->begin() + 46), perMetre);
  const auto png = EncodeSheetImage(font, "png");
  ASSERT_TRUE(png.ok());
  const Bytes phys = {'p', 'H', 'Y', 's', 0, 0, 0x0E, 0xC4, 0, 0, 0x0E, 0xC4, 1};
  // The chunk is searched for because its place in the file is not fixed. Its numbers have the
  // highest byte first, and the closing 1 says that the unit is the metre.
  EXPECT_NE(std::search(png->begin(), png->end(), phys.begin(), phys.end()), png->end());
}

TEST(SheetImage, ApplySetsColoursAndRangeWithTheCells) {
  FontModel font;
  font.backColor = 0x123456;
  font.foreColor = 0x654321;
  font.InitBlankFont(8, 8);
  font.firstChar = 40;
  font.lastChar = 50;
  SheetImport sheet;
  sheet.cellWidth = 2;
  sheet.cellHeight = 3;
  for (GlyphImage& cell : sheet.cells) {
    cell.Create(2, 3);
    cell.Fill(0x00FFFF);
  }
  ApplySheetImage(std::move(sheet), font);
  // The colours become white and black although neither the font nor the yellow cells had them.
  EXPECT_EQ(font.backColor, kWhite);
  EXPECT_EQ(font.foreColor, kBlack);
  EXPECT_EQ(font.firstChar, 0);
  EXPECT_EQ(font.lastChar, 255);
  EXPECT_EQ(font.cellWidth, 2);
  EXPECT_EQ(font.glyphs[0].GetPixel(0, 0), 0x00FFFFu);
  EXPECT_EQ(font.charWidth[255], 2);
}

TEST(SheetFormatForPath, NamesBmpAndPngInEitherCase) {
  EXPECT_EQ(SheetFormatForPath("a/b.BMP"), "bmp");
  EXPECT_EQ(SheetFormatForPath("x.png"), "png");
  EXPECT_EQ(SheetFormatForPath("x.jpg"), std::nullopt);
  // Only an ending of the last path part counts, not one in a directory name.
  EXPECT_EQ(SheetFormatForPath("dir.png/file"), std::nullopt);
  EXPECT_EQ(SheetFormatForPath("noextension"), std::nullopt);
}

}  // namespace
}  // namespace bitquill
