/*
 * Builds two textual glyph drawings that a test can compare with ==, one rendered by FreeType from
 * the bytes of a font file, one read pixel by pixel from a FontModel. Both scan rows from the top
 * and columns from the left, so equal ink gives equal strings. They part on missing glyphs:
 * FreeType's drawing skips such a code, while the document's has an entry for each code in the
 * range.
 */
#include "cli/freetypedrawing.h"

#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

#include "font/metrics.h"

namespace bitquill::test {

Drawing DrawnByFreeType(const std::vector<std::uint8_t>& file, int first, int last, int yShift) {
  Drawing drawing;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  EXPECT_EQ(FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), 0, &face),
            0);
  for (int code = first; face != nullptr && code <= last; ++code) {
    if (FT_Get_Char_Index(face, static_cast<FT_ULong>(code)) == 0) {
      continue;
    }
    EXPECT_EQ(FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO),
              0);
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Advances come in 26.6 fixed point, so the shift by 6 leaves whole pixels: 512 becomes 8.
    std::string pixels = std::to_string(slot->advance.x >> 6) + ":";
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      for (unsigned x = 0; x < bitmap.width; ++x) {
        // Monochrome rows hold eight pixels a byte, the leftmost in the high bit, and start pitch
        // bytes apart: x = 10 is bit 0x20 of byte 1.
        const unsigned char byte = bitmap.buffer[y * static_cast<unsigned>(bitmap.pitch) + x / 8];
        if ((byte & (0x80 >> (x % 8))) != 0) {
          pixels += " " + std::to_string(slot->bitmap_left + static_cast<int>(x)) + "," +
                    std::to_string(yShift - slot->bitmap_top + static_cast<int>(y));
        }
      }
    }
    drawing[code] = pixels;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return drawing;
}

Drawing DrawnFromDocument(const FontModel& font, int first, int last, int yShift) {
  Drawing drawing;
  const int baseline = BaselineOf(font);
  const int origin = OriginColumnOf(font);
  for (int code = first; code <= last; ++code) {
    std::string pixels = std::to_string(AdvanceOf(font, code)) + ":";
    for (int y = 0; y < font.cellHeight; ++y) {
      for (int x = 0; x < font.cellWidth; ++x) {
        if (font.IsSet(code, x, y)) {
          pixels += " " + std::to_string(x - origin) + "," + std::to_string(y - baseline + yShift);
        }
      }
    }
    drawing[code] = pixels;
  }
  return drawing;
}

}  // namespace bitquill::test
