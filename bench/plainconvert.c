/* Baseline for the capture benchmark: a plain FreeType converter in C that
   renders the 256 glyphs of a font file at a pixel height and prints them
   as a C array, one byte per 8 pixels of each row.
   Usage: plainconvert FONT_FILE HEIGHT */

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
  const int height = atoi(argv[2]);
  FT_Set_Pixel_Sizes(face, 0, (FT_UInt)height);
  printf("const unsigned char font[] = {\n");
  for (unsigned code = 0; code < 256; ++code) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
      continue;
    }
    const FT_Bitmap* bitmap = &face->glyph->bitmap;
    for (unsigned row = 0; row < bitmap->rows; ++row) {
      for (int byte = 0; byte < (int)((bitmap->width + 7) / 8); ++byte) {
        printf("0x%02X,", bitmap->buffer[row * (unsigned)bitmap->pitch + (unsigned)byte]);
      }
      printf("\n");
    }
  }
  printf("};\n");
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
