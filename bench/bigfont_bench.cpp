// A font of unifont's size imported whole (read and placed in a document,
// no file written) against FreeType loading and rendering every glyph of
// the same file: the synthetic BDF of 65,536 glyphs, and the installed
// unifont.pcf.gz (57,087 glyphs) where xfonts-unifont is there.

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <span>
#include <string>
#include <vector>

#include "benchfont.h"
#include "font/fileio.h"
#include "formats/fontfiledoor.h"

namespace bitquill::bench {
namespace {

constexpr char kUnifontFile[] = "/usr/share/fonts/X11/misc/unifont.pcf.gz";

struct BigFont {
  FontFileKind kind;
  std::vector<std::uint8_t> bytes;
};

// Arg 0: the synthetic BDF; 1: the installed PCF (empty when it is not there).
const BigFont& BigFontOf(std::int64_t which) {
  static const BigFont bdf = [] {
    const std::string& text = UnifontSizedBdf();
    return BigFont{FontFileKind::kBdf, std::vector<std::uint8_t>(text.begin(), text.end())};
  }();
  static const BigFont pcf = [] {
    Result<std::vector<std::uint8_t>> read = ReadFileBytes(kUnifontFile);
    return BigFont{FontFileKind::kPcf,
                   read ? std::move(read.value()) : std::vector<std::uint8_t>{}};
  }();
  return which == 0 ? bdf : pcf;
}

void BM_BigFontImport(benchmark::State& state) {
  const BigFont& font = BigFontOf(state.range(0));
  if (font.bytes.empty()) {
    state.SkipWithError("unifont.pcf.gz is not installed");
    return;
  }
  int pages = 0;
  for (auto _ : state) {
    FontModel document;
    const auto bitmap = ParseFontFile(font.kind, font.bytes, "unifont");
    const auto outcome = ImportFontFile(bitmap.value(), FontCodePage{}, document);
    benchmark::DoNotOptimize(outcome.ok());
    pages = document.PageCount();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_BigFontImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Baseline: FreeType opens the same bytes and renders every glyph.
void BM_BigFontFreeTypeLoadRender(benchmark::State& state) {
  const BigFont& font = BigFontOf(state.range(0));
  if (font.bytes.empty()) {
    state.SkipWithError("unifont.pcf.gz is not installed");
    return;
  }
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  long glyphs = 0;
  for (auto _ : state) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, font.bytes.data(), static_cast<FT_Long>(font.bytes.size()), 0,
                           &face) != 0) {
      state.SkipWithError("FreeType cannot open the font");
      break;
    }
    FT_Select_Size(face, 0);
    std::size_t ink = 0;
    for (FT_Long index = 0; index < face->num_glyphs; ++index) {
      if (FT_Load_Glyph(face, static_cast<FT_UInt>(index), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) ==
          0) {
        ink += face->glyph->bitmap.rows;
      }
    }
    benchmark::DoNotOptimize(ink);
    glyphs = face->num_glyphs;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  state.counters["glyphs"] = static_cast<double>(glyphs);
}
BENCHMARK(BM_BigFontFreeTypeLoadRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
