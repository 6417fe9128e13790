/* Baseline for the one-step capture to an Adafruit GFX header: a plain
   FreeType converter in C, as Adafruit's fontconvert works, that renders
   the printable ASCII glyphs of a font file at a pixel height (mono) and
   prints their bits and glyph table as a GFX header.
   Usage: plaingfxconvert FONT_FILE HEIGHT */

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  FT_Library library;
  FT_Face face;
  if (argc != 3 || FT_Init_FreeType(&library) != 0 ||
      FT_New_Face(library, argv[1], 0, &face) != 0) {
    return 1;
  }
  FT_Set_Pixel_Sizes(face, 0, (FT_UInt)atoi(argv[2]));
  char glyphs[95][64];
  unsigned offset = 0;
  unsigned bits = 0;
  unsigned sum = 0;
  printf("const uint8_t FontBitmaps[] PROGMEM = {\n");
  for (unsigned code = 32; code < 127; ++code) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
      continue;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap* bitmap = &slot->bitmap;
    snprintf(glyphs[code - 32], sizeof glyphs[0], "  { %u, %u, %u, %ld, %d, %d },\n", offset,
             bitmap->width, bitmap->rows, slot->advance.x >> 6, slot->bitmap_left,
             1 - slot->bitmap_top);
    for (unsigned row = 0; row < bitmap->rows; ++row) {
      for (unsigned x = 0; x < bitmap->width; ++x) {
        sum =
            sum << 1 | ((bitmap->buffer[row * (unsigned)bitmap->pitch + x / 8] >> (7 - x % 8)) & 1);
        if (++bits == 8) {
          printf("0x%02X, ", sum & 0xFF);
          bits = 0;
          sum = 0;
          ++offset;
        }
      }
    }
    if (bits != 0) {
      printf("0x%02X, ", (sum << (8 - bits)) & 0xFF);
      bits = 0;
      sum = 0;
      ++offset;
    }
    printf("\n");
  }
  printf("};\n\nconst GFXglyph FontGlyphs[] PROGMEM = {\n");
  for (unsigned code = 32; code < 127; ++code) {
    fputs(glyphs[code - 32], stdout);
  }
  printf(
      "};\n\nconst GFXfont Font PROGMEM = {\n  (uint8_t *)FontBitmaps, (GFXglyph *)FontGlyphs, "
      "0x20, 0x7E, %ld };\n",
      face->size->metrics.height >> 6);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
