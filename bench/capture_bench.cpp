// Capturing all 256 codes against a plain FreeType loop that renders the same
// characters of the same face into the same glyph grid.

#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "capture/rasteriser.h"
#include "font/codepage.h"
#include "view/capturepreview.h"

namespace bitquill::bench {
namespace {

// Lets fontconfig pick the closest installed font, so a missing family still tends to give some
// file, perhaps of another face.
std::string MatchedFile(const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* file = nullptr;
  FcPatternGetString(match, FC_FILE, 0, &file);
  // The path is copied here because file points into match's own storage, which the next line
  // frees.
  std::string path = reinterpret_cast<const char*>(file);
  FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

// Floor: one face opened once, each code's character rendered one-bit and
// copied into a cleared cell at the baseline.
void BM_FreeTypeFloor(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  FT_Face face = nullptr;
  FT_New_Face(library, MatchedFile("Courier New").c_str(), 0, &face);
  // FreeType takes sizes in 1/64 pixel, so 16 pixels are passed as 1024. The cell request fits
  // ascender to descender into that height, and a width of 0 scales with the height.
  FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_CELL, 0, size * 64, 0, 0};
  FT_Request_Size(face, &request);
  // Back from 1/64 pixels to whole ones: the row of the baseline, counted from the top of the
  // cell.
  const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  const CodeTexts texts = BuildCodeTexts(CodePageMode::kDefault, 0).value();
  FontModel font;
  font.InitBlankFont(size, size);
  for (auto _ : state) {
    for (int code = 0; code < 256; ++code) {
      GlyphImage& glyph = font.glyphs[code];
      glyph.Fill(font.backColor);
      // The cell is already filled with background, so a code with no text, or one that fails to
      // load or render, stays blank. Just the first character of a text is drawn.
      if (texts[code].empty() || FT_Load_Char(face, texts[code][0], FT_LOAD_TARGET_MONO) != 0 ||
          FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) {
        continue;
      }
      const FT_Bitmap& bitmap = face->glyph->bitmap;
      for (unsigned row = 0; row < bitmap.rows; ++row) {
        // bitmap_top counts upwards from the baseline while y grows downwards. With an ascent of
        // 13 and a bitmap_top of 10, the bitmap's first row lands at y = 3.
        const int y = ascent - face->glyph->bitmap_top + static_cast<int>(row);
        for (unsigned column = 0; column < bitmap.width; ++column) {
          const int x = face->glyph->bitmap_left + static_cast<int>(column);
          // Parts of a glyph that reach outside the cell are clipped before SetPixel. One-bit rows
          // hold their leftmost pixel in the highest bit: column 10 is byte 1, mask 0x20.
          if (x >= 0 && y >= 0 && x < size && y < size &&
              (bitmap.buffer[row * bitmap.pitch + (column >> 3)] & (0x80 >> (column & 7))) != 0) {
            glyph.SetPixel(x, y, font.foreColor);
          }
        }
      }
    }
    benchmark::DoNotOptimize(font.glyphs[65].Bits());
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}
BENCHMARK(BM_FreeTypeFloor)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

void BM_CaptureSystemFont(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  FontModel font;
  font.InitBlankFont(size, size);
  CaptureSettings settings = InitialLastCapture();
  // Character height and output cell get the same size, so the result fills the same grid as the
  // floor's at 16 and 128.
  settings.pixelHeight = size;
  settings.outputWidth = size;
  settings.outputHeight = size;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CaptureSystemFont(settings, font).ok());
  }
}
BENCHMARK(BM_CaptureSystemFont)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

// The capture dialog's preview after a change of settings, for a 128-pixel font.
void BM_CapturePreview128(benchmark::State& state) {
  CaptureSettings settings = InitialLastCapture();
  settings.pixelHeight = 128;
  settings.outputWidth = 128;
  settings.outputHeight = 128;
  FontModel scratch;
  for (auto _ : state) {
    // The scratch font lives outside the loop, so each pass after the first starts with the one
    // the previous pass used.
    const Result<QImage> image = RenderCapturePreview(settings, 128, 128, scratch, 560, 80);
    benchmark::DoNotOptimize(image.ok());
  }
}
BENCHMARK(BM_CapturePreview128)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
