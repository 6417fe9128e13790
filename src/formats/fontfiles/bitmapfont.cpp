#include "formats/fontfiles/bitmapfont.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "font/charmap.h"
#include "font/glyphcount.h"
#include "font/pixellevels.h"
#include "font/textcodec.h"

namespace bitquill {

Status CheckBitmapCell(const BitmapFont& font) {
  if (font.cellWidth < kMinCellSize || font.cellHeight < kMinCellSize) {
    return Error{"The font has no pixels."};
  }
  return Status::Ok();
}

std::u16string FontNameOf(std::string_view bytes) {
  // Valid UTF-8 comes back unchanged through UTF-16; anything else does not.
  std::u16string utf16 = Utf8ToUtf16(bytes);
  if (Utf16ToUtf8(utf16) == bytes) {
    return utf16;
  }
  std::u16string latin1;
  for (const char c : bytes) {
    latin1 += static_cast<char16_t>(static_cast<unsigned char>(c));
  }
  return latin1;
}

namespace {

// The glyph of each slot: by its code in an 8-bit font; in a Unicode font,
// the glyph of the character the slot's byte stands for. Of a code given
// twice the later glyph is kept, as FreeType does; of a PSF table's
// characters the first entry. A glyph none of whose characters has a slot
// is counted.
using GlyphsOfSlots = std::array<const BitmapGlyph*, kCharCount>;

// The glyphs that find no slot on the first page but go on later pages, by
// the order they take there (their code, or character): each with the
// character it stands for.
struct LaterGlyph {
  std::int64_t order;
  char32_t character;
  const BitmapGlyph* glyph;
};
using LaterGlyphs = std::vector<LaterGlyph>;

// Puts them in their order; of an order given twice the last entry stays.
// Returns how many left were glyphs of other codes than the one that stays
// (a charset's two codes of one character).
int SortLaterGlyphs(LaterGlyphs& later) {
  std::stable_sort(later.begin(), later.end(),
                   [](const LaterGlyph& a, const LaterGlyph& b) { return a.order < b.order; });
  LaterGlyphs kept;
  int otherCodes = 0;
  for (std::size_t i = 0; i < later.size(); ++i) {
    if (i + 1 == later.size() || later[i + 1].order != later[i].order) {
      kept.push_back(later[i]);
    } else if (later[i + 1].glyph->code != later[i].glyph->code) {
      ++otherCodes;
    }
  }
  later = std::move(kept);
  return otherCodes;
}

GlyphsOfSlots PlaceGlyphs(const BitmapFont& bitmap, const SlotCharacters& slots,
                          BitmapFontOutcome& outcome, LaterGlyphs* later) {
  GlyphsOfSlots glyphOf{};
  if (!bitmap.unicode) {
    // Codes of two bytes (JISX0208, GB2312, KSC5601) go on later pages by
    // their characters; of other charsets they are counted, not kept.
    std::vector<int> wide;
    for (const BitmapGlyph& glyph : bitmap.glyphs) {
      if (glyph.code >= kCharCount && glyph.code <= 0xFFFF) {
        wide.push_back(static_cast<int>(glyph.code));
      }
    }
    const std::optional<std::vector<char32_t>> wideCharacters =
        later != nullptr && !wide.empty() ? TwoByteCharacters(bitmap.charset, wide) : std::nullopt;
    std::size_t next = 0;
    for (const BitmapGlyph& glyph : bitmap.glyphs) {
      if (glyph.code >= 0 && glyph.code < kCharCount) {
        glyphOf[glyph.code] = &glyph;
        continue;
      }
      const bool isWide = glyph.code >= kCharCount && glyph.code <= 0xFFFF;
      const char32_t character = isWide && wideCharacters ? (*wideCharacters)[next] : kNoCharacter;
      next += isWide ? 1 : 0;
      if (character != kNoCharacter) {
        later->push_back({character, character, &glyph});
      } else {
        ++outcome.unplaced;
      }
    }
    return glyphOf;
  }
  std::unordered_map<char32_t, std::vector<int>> slotsOf;
  for (int slot = 0; slot < kCharCount; ++slot) {
    if (slots[slot] != kNoCharacter) {
      slotsOf[slots[slot]].push_back(slot);
    }
  }
  const auto slotsOfCode = [&](std::int64_t code) -> const std::vector<int>* {
    const auto found =
        code >= 0 && code <= 0x10FFFF ? slotsOf.find(static_cast<char32_t>(code)) : slotsOf.end();
    return found == slotsOf.end() ? nullptr : &found->second;
  };
  if (bitmap.characters.empty()) {
    for (const BitmapGlyph& glyph : bitmap.glyphs) {
      const std::vector<int>* found = slotsOfCode(glyph.code);
      if (found == nullptr) {
        if (later != nullptr && glyph.code >= 0 && glyph.code <= 0x10FFFF &&
            (glyph.code < 0xD800 || glyph.code > 0xDFFF)) {
          later->push_back({glyph.code, static_cast<char32_t>(glyph.code), &glyph});
        } else {
          ++outcome.unplaced;
        }
        continue;
      }
      for (const int slot : *found) {
        glyphOf[slot] = &glyph;
      }
    }
    return glyphOf;
  }
  std::vector<bool> placed(bitmap.glyphs.size(), false);
  for (const auto& [code, index] : bitmap.characters) {
    const std::vector<int>* found = index < bitmap.glyphs.size() ? slotsOfCode(code) : nullptr;
    if (found == nullptr) {
      continue;
    }
    placed[index] = true;
    for (const int slot : *found) {
      if (glyphOf[slot] == nullptr) {
        glyphOf[slot] = &bitmap.glyphs[index];
      }
    }
  }
  if (later != nullptr) {
    // A glyph of the table without a slot goes on by its first character
    // that no other glyph took.
    std::unordered_set<std::int64_t> taken;
    for (const auto& [code, index] : bitmap.characters) {
      if (index < bitmap.glyphs.size() && !placed[index] && code >= 0 && code <= 0x10FFFF &&
          (code < 0xD800 || code > 0xDFFF) && taken.insert(code).second) {
        later->push_back({code, static_cast<char32_t>(code), &bitmap.glyphs[index]});
        placed[index] = true;
      }
    }
  }
  outcome.unplaced = static_cast<int>(std::count(placed.begin(), placed.end(), false));
  return glyphOf;
}

std::size_t RowBytes(const BitmapGlyph& glyph, int bitsPerPixel) {
  return (static_cast<std::size_t>(std::max(0, glyph.width)) *
              static_cast<std::size_t>(bitsPerPixel) +
          7) /
         8;
}

bool Usable(const BitmapGlyph& glyph, int bitsPerPixel = 1) {
  const std::size_t stride = RowBytes(glyph, bitsPerPixel);
  // Readers never give anything else; a guard all the same.
  return glyph.width >= 0 && glyph.height >= 0 &&
         glyph.rows.size() >= stride * static_cast<std::size_t>(glyph.height);
}

// The cell in the font's own coordinates: x right from the origin, y up
// from the baseline; right and top exclusive.
struct CellBox {
  long long left = 0;
  long long right = 0;
  long long bottom = 0;
  long long top = 0;
};

// `withFontBox`: the font's own box is part of it (else the origin alone).
CellBox FitCell(const BitmapFont& bitmap, const std::vector<const BitmapGlyph*>& placed,
                bool withFontBox = true) {
  CellBox box = withFontBox
                    ? CellBox{std::min(0, bitmap.cellLeft), bitmap.cellLeft + bitmap.cellWidth,
                              bitmap.ascent - bitmap.cellHeight, bitmap.ascent}
                    : CellBox{};
  for (const BitmapGlyph* glyph : placed) {
    if (glyph == nullptr || !Usable(*glyph, bitmap.bitsPerPixel)) {
      continue;
    }
    box.right = std::max<long long>(box.right, glyph->advance);
    if (glyph->width > 0 && glyph->height > 0) {
      box.left = std::min<long long>(box.left, glyph->xOffset);
      box.right = std::max<long long>(box.right, glyph->xOffset + glyph->width);
      box.bottom = std::min<long long>(box.bottom, glyph->yOffset);
      box.top = std::max<long long>(box.top, glyph->yOffset + glyph->height);
    }
  }
  return box;
}

bool Fits(const CellBox& box) {
  return box.right - box.left <= kMaxCellSize && box.top - box.bottom <= kMaxCellSize;
}

// One glyph's extent along one axis, the origin (or baseline) included.
struct Extent {
  long long low = 0;
  long long high = 0;
};

// The start of the window of kMaxCellSize that holds the most extents.
long long BestWindow(const std::vector<Extent>& extents) {
  // An extent fits the window [start, start + size) for start in
  // [high - size, low]: the start covered by the most of those.
  std::vector<std::pair<long long, int>> events;
  for (const Extent& e : extents) {
    if (e.high - e.low <= kMaxCellSize) {
      events.emplace_back(e.high - kMaxCellSize, 1);
      events.emplace_back(e.low + 1, -1);
    }
  }
  std::sort(events.begin(), events.end());
  long long best = 0;
  int most = 0;
  int open = 0;
  for (const auto& [at, step] : events) {
    open += step;
    if (open > most) {
      most = open;
      best = at;
    }
  }
  return best;
}

// The glyphs a cell of at most 128 x 128 can hold: those in the window of
// each axis that holds the most.
std::vector<bool> GlyphsThatFit(const std::vector<const BitmapGlyph*>& placed) {
  std::vector<Extent> across;
  std::vector<Extent> down;
  for (const BitmapGlyph* glyph : placed) {
    const CellBox box = FitCell(BitmapFont{}, {glyph}, false);
    across.push_back({box.left, box.right});
    down.push_back({box.bottom, box.top});
  }
  const long long left = BestWindow(across);
  const long long bottom = BestWindow(down);
  std::vector<bool> fits(placed.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    fits[i] = across[i].low >= left && across[i].high <= left + kMaxCellSize &&
              down[i].low >= bottom && down[i].high <= bottom + kMaxCellSize;
  }
  return fits;
}

}  // namespace

std::string TooLargeGlyphsMessage(const std::vector<char32_t>& characters) {
  std::string text = characters.size() == 1 ? "1 glyph does not"
                                            : std::to_string(characters.size()) + " glyphs do not";
  text += " fit a 128 x 128 cell and " + std::string(characters.size() == 1 ? "was" : "were") +
          " left out:";
  for (std::size_t i = 0; i < characters.size() && i < 16; ++i) {
    text += " " + CharacterName(characters[i]);
  }
  return text + (characters.size() > 16 ? " ..." : "");
}

namespace {

constexpr std::string_view kKeptProperties[] = {
    "FOUNDRY",        "FAMILY_NAME",      "WEIGHT_NAME",     "SLANT",        "SETWIDTH_NAME",
    "ADD_STYLE_NAME", "COPYRIGHT",        "NOTICE",          "FONT_VERSION", "DEFAULT_CHAR",
    "PIXEL_SIZE",     "POINT_SIZE",       "RESOLUTION_X",    "RESOLUTION_Y", "FONT_ASCENT",
    "FONT_DESCENT",   "CHARSET_REGISTRY", "CHARSET_ENCODING"};

}  // namespace

std::string FontTooLargeToKeepMessage(std::size_t glyphs, int width, int height) {
  return "The font is too large to keep whole: " + std::to_string(glyphs) + " glyphs of " +
         std::to_string(width) + " x " + std::to_string(height) +
         " pixels. A character list (--chars) keeps a part.";
}

void TakeNoticeComment(std::string_view text, BitmapFont& font) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || text.substr(start, 3) != "/* ") {
    return;
  }
  const std::size_t end = text.find(" */", start + 3);
  const std::size_t line = text.find('\n', start);
  if (end == std::string_view::npos || (line != std::string_view::npos && line < end)) {
    return;
  }
  const std::string_view comment = text.substr(start + 3, end - start - 3);
  const std::size_t stop = comment.find(". ");
  TakeProperty(font, "FAMILY_NAME", std::string(comment.substr(0, stop)));
  if (stop != std::string_view::npos) {
    TakeProperty(font, "COPYRIGHT", std::string(comment.substr(stop + 2)));
  }
}

void TakeFontName(BitmapFont& font, std::string_view name) {
  if (font.familyName.empty()) {
    font.familyName = std::string(name);
  }
  // -FOUNDRY-FAMILY-WEIGHT-SLANT-SETWIDTH-STYLE-PIXELS-POINTS-RESX-RESY-
  // SPACING-AVERAGE-REGISTRY-ENCODING: fourteen fields.
  if (!font.charset.registry.empty() || !name.starts_with('-') ||
      std::count(name.begin(), name.end(), '-') != 14) {
    return;
  }
  const std::size_t encoding = name.rfind('-');
  const std::size_t registry = name.rfind('-', encoding - 1);
  TakeProperty(font, "CHARSET_REGISTRY",
               std::string(name.substr(registry + 1, encoding - registry - 1)));
  TakeProperty(font, "CHARSET_ENCODING", std::string(name.substr(encoding + 1)));
}

void TakeProperty(BitmapFont& font, std::string_view name, std::string value) {
  if (name == "FAMILY_NAME") {
    font.familyName = value;
  } else if (name == "CHARSET_REGISTRY") {
    font.unicode = EqualsIgnoringCase(value, "ISO10646");
    font.charset.registry = value;
  } else if (name == "CHARSET_ENCODING") {
    font.charset.encoding = value;
  }
  const auto rank = [](std::string_view property) {
    return std::find(std::begin(kKeptProperties), std::end(kKeptProperties), property) -
           std::begin(kKeptProperties);
  };
  if (rank(name) == std::ssize(kKeptProperties)) {
    return;
  }
  // Kept in the order above, whatever the file's (a BDF and its PCF agree);
  // a property given twice keeps its later value.
  const auto at = std::find_if(font.properties.begin(), font.properties.end(),
                               [&](const auto& kept) { return rank(kept.first) >= rank(name); });
  if (at != font.properties.end() && at->first == name) {
    at->second = std::move(value);
  } else {
    font.properties.emplace(at, std::string(name), std::move(value));
  }
}

namespace {

// Draws a glyph's bits into a blank cell image, its box against the origin
// and baseline; bits outside the cell are dropped. The image's pixels are
// taken once, a blank byte skips eight columns and each bit picks ink or
// paper without a branch: unifont.pcf.gz (57,087 glyphs) imports in 51.0 ms
// so, in 68.4 ms pixel by pixel with SetPixel (a BDF of 65,536 glyphs: 58.5
// against 116 ms).
void DrawGlyph(const BitmapGlyph& glyph, int origin, int ascent, Color ink, Color paper,
               GlyphImage& image) {
  const std::size_t stride = static_cast<std::size_t>(glyph.width + 7) / 8;
  const int left = origin + glyph.xOffset;
  const int top = ascent - (glyph.yOffset + glyph.height);
  const int firstRow = std::max(0, -top);
  const int lastRow = std::min(glyph.height, image.Height() - top);
  const int firstColumn = std::max(0, -left);
  const int lastColumn = std::min(glyph.width, image.Width() - left);
  if (firstRow >= lastRow || firstColumn >= lastColumn) {
    return;
  }
  Color* pixels = image.Bits();
  const Color colors[2] = {paper & kColorMask, ink & kColorMask};
  for (int row = firstRow; row < lastRow; ++row) {
    const std::uint8_t* line = glyph.rows.data() + static_cast<std::size_t>(row) * stride;
    Color* out = pixels + static_cast<std::size_t>(top + row) * image.Width() + left;
    for (int start = firstColumn & ~7; start < lastColumn; start += 8) {
      const unsigned byte = line[start / 8];
      if (byte == 0) {
        continue;  // eight blank columns
      }
      const int from = std::max(start, firstColumn);
      const int to = std::min(start + 8, lastColumn);
      // Ink or paper by the bit, without a branch on it.
      for (int column = from; column < to; ++column) {
        out[column] = colors[(byte >> (7 - (column - start))) & 1];
      }
    }
  }
}

// The same for grey levels at the levels' depth, pixel by pixel.
void DrawGreyGlyph(const BitmapGlyph& glyph, int origin, int ascent, const PixelLevels& levels,
                   GlyphImage& image) {
  const int bits = levels.BitsPerPixel();
  const std::size_t stride = RowBytes(glyph, bits);
  const int left = origin + glyph.xOffset;
  const int top = ascent - (glyph.yOffset + glyph.height);
  const unsigned mask = (1u << bits) - 1;
  for (int row = 0; row < glyph.height; ++row) {
    const std::uint8_t* line = glyph.rows.data() + static_cast<std::size_t>(row) * stride;
    for (int column = 0; column < glyph.width; ++column) {
      const std::size_t bit = static_cast<std::size_t>(column) * static_cast<std::size_t>(bits);
      const unsigned value = (line[bit / 8] >> (8 - bits - static_cast<int>(bit % 8))) & mask;
      if (value != 0 && image.Contains(left + column, top + row)) {
        image.SetPixel(left + column, top + row, levels.ColorOf(static_cast<int>(value)));
      }
    }
  }
}

// One page's slots as the import fills them.
struct PageGlyphs {
  GlyphsOfSlots glyphOf{};
  SlotCharacters characters = NoCharacters();
};

}  // namespace

Result<BitmapFontOutcome> ApplyBitmapFont(const BitmapFont& bitmap, const SlotCharacters& slots,
                                          FontModel& font, bool keepEveryGlyph) {
  BitmapFontOutcome outcome;
  LaterGlyphs later;
  std::vector<PageGlyphs> pages(1);
  pages[0].glyphOf = PlaceGlyphs(bitmap, slots, outcome, keepEveryGlyph ? &later : nullptr);
  if (bitmap.unicode) {
    // A slot the file has no glyph for stands for no character: written
    // back, the font holds the glyphs it had.
    pages[0].characters = slots;
    for (int code = 0; code < kCharCount; ++code) {
      if (pages[0].glyphOf[code] == nullptr) {
        pages[0].characters[code] = kNoCharacter;
      }
    }
  } else if (std::optional<SlotCharacters> charset = CharsetCharacters(bitmap.charset)) {
    pages[0].characters = *charset;
  } else if (IsTwoByteCharset(bitmap.charset)) {
    pages[0].characters = NoCharacters();  // its characters are all on later pages
  } else {
    pages[0].characters = Latin1Characters();
  }
  // A character below 256 takes its own slot on the first page when that
  // slot holds none (a font of a two-byte charset); the rest go on in their
  // order, 256 a page.
  outcome.sameCharacter = SortLaterGlyphs(later);
  std::erase_if(later, [&pages](const LaterGlyph& entry) {
    const char32_t c = entry.character;
    if (c < kCharCount && pages[0].characters[c] == kNoCharacter &&
        pages[0].glyphOf[c] == nullptr) {
      pages[0].characters[c] = c;
      pages[0].glyphOf[c] = entry.glyph;
      return true;
    }
    return false;
  });
  int slot = kCharCount;
  for (const LaterGlyph& entry : later) {
    if (slot == kCharCount) {
      pages.emplace_back();
      slot = 0;
    }
    pages.back().glyphOf[slot] = entry.glyph;
    pages.back().characters[slot] = entry.character;
    ++slot;
  }
  const auto placedGlyphs = [&pages] {
    std::vector<const BitmapGlyph*> placed;
    for (const PageGlyphs& page : pages) {
      for (const BitmapGlyph* glyph : page.glyphOf) {
        if (glyph != nullptr) {
          placed.push_back(glyph);
        }
      }
    }
    return placed;
  };
  std::vector<const BitmapGlyph*> placed = placedGlyphs();
  if (bitmap.cellWidth == 0 && placed.empty()) {
    return Error{kNoGlyphInSlots};
  }
  CellBox box = FitCell(bitmap, placed);
  if (!Fits(box)) {
    // The glyphs that pass the largest cell are left out, in slot order.
    const std::vector<bool> fits = GlyphsThatFit(placed);
    std::size_t next = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      for (int code = 0; code < kCharCount; ++code) {
        if (pages[p].glyphOf[code] == nullptr || fits[next++]) {
          continue;
        }
        const char32_t c = pages[p].characters[code];
        outcome.tooLarge.push_back(c != kNoCharacter ? c : static_cast<char32_t>(code));
        pages[p].glyphOf[code] = nullptr;
        if (p > 0) {
          pages[p].characters[code] = kNoCharacter;
        }
      }
    }
    placed = placedGlyphs();
    if (placed.empty()) {
      return Error{kFontTooLarge};
    }
    box = FitCell(bitmap, placed);
    if (!Fits(box)) {
      box = FitCell(bitmap, placed, false);
    }
  }
  if (box.right - box.left < kMinCellSize || box.top - box.bottom < kMinCellSize) {
    if (outcome.unplaced > 0) {
      return Error{GlyphsHave(outcome.unplaced) +
                   " no place among the 256 characters, and the rest have no pixels."};
    }
    return Error{"The font has no pixels."};
  }
  const int cellWidth = static_cast<int>(box.right - box.left);
  const int cellHeight = static_cast<int>(box.top - box.bottom);
  const int origin = static_cast<int>(-box.left);
  const int ascent = static_cast<int>(box.top);
  if (!PagesFit(pages.size(), cellWidth, cellHeight)) {
    return Error{FontTooLargeToKeepMessage(placed.size(), cellWidth, cellHeight)};
  }
  font.InitBlankFont(cellWidth, cellHeight);
  font.lineHeight = std::max(0, bitmap.lineHeight);
  font.fontName = FontNameOf(bitmap.familyName);
  font.reservedInt = PackedMetrics(ascent, origin);
  font.properties = bitmap.properties;
  font.morePages.assign(pages.size() - 1, BlankPage(font));

  const PixelLevels levels(font.backColor, font.foreColor,
                           PixelLevels::IsDepth(bitmap.bitsPerPixel) ? bitmap.bitsPerPixel : 1);
  // Each page's glyphs, names and advances; fixed pitch only when every
  // filled advance spans the cell from column 0 (the widths hold the
  // origin's columns and the advance).
  std::vector<std::array<int, kCharCount>> advance(pages.size());
  std::vector<std::array<bool, kCharCount>> filled(pages.size());
  bool fixed = origin == 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const PageSlots page = font.Page(static_cast<int>(p));
    page.characters = pages[p].characters;
    for (int code = 0; code < kCharCount; ++code) {
      const BitmapGlyph* glyph = pages[p].glyphOf[code];
      filled[p][code] = glyph != nullptr && Usable(*glyph, bitmap.bitsPerPixel);
      if (!filled[p][code]) {
        continue;
      }
      page.glyphNames[code] = glyph->name;
      advance[p][code] = WidthOfAdvance(origin, std::max(0, glyph->advance), cellWidth);
      fixed = fixed && advance[p][code] == cellWidth;
      if (bitmap.bitsPerPixel == 1) {
        DrawGlyph(*glyph, origin, ascent, font.foreColor, font.backColor, page.glyphs[code]);
      } else {
        DrawGreyGlyph(*glyph, origin, ascent, levels, page.glyphs[code]);
      }
    }
  }
  font.variablePitch = !fixed;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const PageSlots page = font.Page(static_cast<int>(p));
    int first = -1;
    int last = -1;
    for (int code = 0; code < kCharCount; ++code) {
      page.charWidth[code] = filled[p][code] ? advance[p][code] : (fixed ? cellWidth : 0);
      page.charHeight[code] = cellHeight;
      if (filled[p][code]) {
        first = first < 0 ? code : first;
        last = code;
      }
    }
    if (first >= 0) {
      page.firstChar = first;
      page.lastChar = last;
    }
  }
  return outcome;
}

Result<std::array<long long, kCharCount>> SlotEncodings(const FontModel& font, int first, int last,
                                                        const std::optional<FontCodePage>& remap) {
  SlotCharacters characters = font.characters;
  if (remap) {
    const Result<SlotCharacters> slots = SlotCharactersOf(*remap);
    if (!slots) {
      return Error{slots.message()};
    }
    characters = slots.value();
  }
  std::array<long long, kCharCount> encoding{};
  encoding.fill(-1);
  std::unordered_set<char32_t> taken;
  for (int code = 0; code < kCharCount; ++code) {
    const char32_t c = characters[code];
    const bool fresh = c != kNoCharacter && taken.insert(c).second;
    if (fresh && code >= first && code <= last) {
      encoding[code] = c;
    }
  }
  return encoding;
}

namespace {

// Each slot of first..last as its own byte of the charset, or nothing when
// a slot's character is not the charset's character of that byte: an 8-bit
// font file keeps the slots where they are.
std::optional<std::array<long long, kCharCount>> BytesIn(const Charset& charset,
                                                         const FontModel& font, int first,
                                                         int last) {
  const std::optional<SlotCharacters> bytes = CharsetCharacters(charset);
  if (!bytes) {
    return std::nullopt;
  }
  std::array<long long, kCharCount> encoding{};
  encoding.fill(-1);
  for (int code = first; code <= last; ++code) {
    const char32_t c = font.characters[code];
    if (c == kNoCharacter) {
      continue;
    }
    if ((*bytes)[code] != c) {
      return std::nullopt;
    }
    encoding[code] = code;
  }
  return encoding;
}

}  // namespace

Result<FileEncoding> ChooseFileEncoding(const FontModel& font, int first, int last,
                                        const std::optional<FontCodePage>& remap) {
  // A font of more than one page holds more characters than a byte names.
  if (!remap && font.morePages.empty()) {
    std::vector<Charset> candidates;
    const std::string* registry = FindProperty(font.properties, "CHARSET_REGISTRY");
    const std::string* encoding = FindProperty(font.properties, "CHARSET_ENCODING");
    if (registry != nullptr && encoding != nullptr) {
      candidates.push_back({*registry, *encoding});
    }
    candidates.insert(candidates.end(), KnownCharsets().begin(), KnownCharsets().end());
    for (const Charset& charset : candidates) {
      if (EqualsIgnoringCase(charset.registry, "ISO10646")) {
        break;  // a font made from Unicode characters stays Unicode
      }
      if (std::optional<std::array<long long, kCharCount>> bytes =
              BytesIn(charset, font, first, last)) {
        return FileEncoding{charset, false, *bytes};
      }
    }
  }
  Result<std::array<long long, kCharCount>> codePoints = SlotEncodings(font, first, last, remap);
  if (!codePoints) {
    return Error{codePoints.message()};
  }
  return FileEncoding{{"ISO10646", "1"}, true, codePoints.value()};
}

}  // namespace bitquill
