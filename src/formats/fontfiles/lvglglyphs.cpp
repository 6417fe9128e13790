#include "formats/fontfiles/lvglglyphs.h"

#include <algorithm>

namespace bitquill {
namespace {

// A run of consecutive code points this long gets a map of its own: a map
// costs about as much as eight entries of a sparse one.
constexpr std::size_t kOwnMapRun = 8;
constexpr char32_t kMaxSparseSpan = 0xFFFF;

// Runs of consecutive code points of kOwnMapRun or more are maps of their
// own; what lies between them is one sparse map (or a plain one when it is
// itself consecutive), split where its span would pass 16 bits.
std::vector<LvglCharMap> MapsOf(const std::vector<InkGlyph>& glyphs) {
  std::vector<LvglCharMap> maps;
  std::vector<char32_t> cps;
  for (const InkGlyph& glyph : glyphs) {
    cps.push_back(glyph.codePoint);
  }
  const auto addPlain = [&maps, &cps](std::size_t begin, std::size_t end) {
    maps.push_back({cps[begin], static_cast<int>(end - begin), static_cast<int>(begin) + 1, {}});
  };
  const auto addLoose = [&](std::size_t begin, std::size_t end) {
    while (begin < end) {
      std::size_t stop = begin + 1;
      while (stop < end && cps[stop] - cps[begin] <= kMaxSparseSpan - 1) {
        ++stop;
      }
      if (cps[stop - 1] - cps[begin] == stop - 1 - begin) {
        addPlain(begin, stop);
      } else {
        LvglCharMap map{cps[begin],
                        static_cast<int>(cps[stop - 1] - cps[begin]) + 1,
                        static_cast<int>(begin) + 1,
                        {}};
        for (std::size_t i = begin; i < stop; ++i) {
          map.offsets.push_back(static_cast<std::uint16_t>(cps[i] - cps[begin]));
        }
        maps.push_back(std::move(map));
      }
      begin = stop;
    }
  };
  std::size_t loose = 0;
  std::size_t i = 0;
  while (i < cps.size()) {
    std::size_t end = i + 1;
    while (end < cps.size() && cps[end] == cps[end - 1] + 1) {
      ++end;
    }
    if (end - i >= kOwnMapRun) {
      addLoose(loose, i);
      addPlain(i, end);
      loose = end;
    }
    i = end;
  }
  addLoose(loose, cps.size());
  return maps;
}

}  // namespace

Result<LvglGlyphSet> CollectLvglGlyphs(const FontModel& font, int first, int last,
                                       const std::optional<FontCodePage>& codePage,
                                       int bitsPerPixel) {
  Result<InkGlyphSet> ink = CollectInkGlyphs(font, first, last, codePage, bitsPerPixel);
  if (!ink) {
    return Error{ink.message()};
  }
  LvglGlyphSet set;
  static_cast<InkGlyphSet&>(set) = std::move(ink.value());
  set.maps = MapsOf(set.glyphs);
  return set;
}

void AppendLvglBitmap(const InkGlyph& glyph, int bitsPerPixel, bool compress, BitWriter& out) {
  if (!compress) {
    for (const std::uint8_t level : glyph.levels) {
      out.Put(level, bitsPerPixel);
    }
    return;
  }
  // Each row XORed with the row above it.
  std::vector<std::uint8_t> values = glyph.levels;
  const auto width = static_cast<std::size_t>(glyph.boxWidth);
  for (std::size_t i = values.size(); i-- > width;) {
    values[i] = static_cast<std::uint8_t>(values[i] ^ glyph.levels[i - width]);
  }
  // The decoder's states: a value read whole; after two equal values, one
  // bit per repeat (1: the same again, 0: a new value follows) for ten
  // repeats; the eleventh is followed by a 6-bit count of further repeats.
  constexpr int kBitRepeats = 10;
  constexpr std::size_t kMaxCount = 63;
  const std::size_t n = values.size();
  std::size_t i = 0;
  bool repeating = false;
  int repeats = 0;
  std::uint8_t previous = 0;
  while (i < n) {
    const std::uint8_t value = values[i];
    if (!repeating) {
      out.Put(value, bitsPerPixel);
      repeating = i > 0 && value == previous;
      repeats = 0;
      previous = value;
      ++i;
    } else if (value != previous) {
      out.Put(0, 1);
      out.Put(value, bitsPerPixel);
      repeating = false;
      previous = value;
      ++i;
    } else if (repeats < kBitRepeats) {
      out.Put(1, 1);
      ++repeats;
      ++i;
    } else {
      // The eleventh repeat and a count: this value, count - 1 more, then a new value read whole.
      std::size_t run = 1;
      while (i + run < n && run < kMaxCount && values[i + run] == previous) {
        ++run;
      }
      out.Put(1, 1);
      out.Put(static_cast<std::uint32_t>(run), 6);
      i += run;
      repeating = false;
      if (i < n) {
        previous = values[i];
        out.Put(previous, bitsPerPixel);
        ++i;
      }
    }
  }
}

std::string LvglLeftOutMessage(int count) {
  return std::to_string(count) +
         " characters have no Unicode character in the code page and were left out.";
}

}  // namespace bitquill
