#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "font/glyphimage.h"

namespace bitquill {

inline constexpr int kCharCount = 256;
inline constexpr int kMinCellSize = 1;
inline constexpr int kMaxCellSize = 128;
inline constexpr int kMinCharCode = 0;
inline constexpr int kMaxCharCode = 255;

// The most pixels a font's pages may hold together (512 MB of colours): an
// import or capture that would make more is refused before it allocates.
inline constexpr std::size_t kMaxFontPixels = std::size_t{128} << 20;

// Whether a font of `pages` pages of such cells stays within kMaxFontPixels.
inline bool PagesFit(std::size_t pages, int cellWidth, int cellHeight) {
  return pages * kCharCount * static_cast<std::size_t>(cellWidth) *
             static_cast<std::size_t>(cellHeight) <=
         kMaxFontPixels;
}

inline bool IsValidCellSize(int size) {
  return size >= kMinCellSize && size <= kMaxCellSize;
}
inline bool IsValidCharCode(int code) {
  return code >= kMinCharCode && code <= kMaxCharCode;
}

// The Unicode character a slot holds, or none.
inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;
using SlotCharacters = std::array<char32_t, kCharCount>;
// Slot n holds U+n: a new font's characters, and an older document's.
const SlotCharacters& Latin1Characters();
// Every slot holds none.
const SlotCharacters& NoCharacters();

// A font file's descriptive properties by name ("FAMILY_NAME",
// "COPYRIGHT", ...), values as UTF-8 text, in the file's order.
using FontProperties = std::vector<std::pair<std::string, std::string>>;
// The value of a property, or null.
const std::string* FindProperty(const FontProperties& properties, std::string_view name);
// Sets a property (in its place, or after the others); an empty value removes it.
void SetProperty(FontProperties& properties, std::string_view name, std::string value);
// The style a font file's weight and slant name: "Bold Italic", "Medium";
// empty when it names neither.
std::string StyleText(const FontProperties& properties);

// A font's settings: everything but its glyph slots. The font settings and
// the cell size change it; an edit holds it whole when it changes any of it.
struct FontHeader {
  std::int32_t formatVersion = 3;
  std::int32_t cellWidth = 8;
  std::int32_t cellHeight = 16;
  std::int32_t firstChar = 0;
  std::int32_t lastChar = 255;
  std::u16string fontName = u"New";
  bool variablePitch = false;
  bool reservedFlag = false;
  std::int32_t reservedInt = 0;
  Color backColor = kWhite;
  Color foreColor = kBlack;
  // The distance between lines of text; 0: the cell height.
  std::int32_t lineHeight = 0;
  // The guides while retouching, in rows from the baseline: the capitals'
  // and the lower case's height above it, the descenders' depth below it;
  // 0: none.
  std::int32_t capHeight = 0;
  std::int32_t xHeight = 0;
  std::int32_t descender = 0;
  // The face file the glyphs were captured from and its size in pixels (the
  // cell's height, or the em's), for the editors' reference; none when empty.
  std::string faceFile;
  std::int32_t faceIndex = 0;  // the face in a collection file
  std::int32_t facePixels = 0;
  bool faceByCellHeight = true;
  FontProperties properties;
  // Parts of the document file this program does not know, kept as they
  // were read until the font changes.
  std::vector<std::uint8_t> otherChunks;

  bool InRange(int code) const { return code >= firstChar && code <= lastChar; }
  // Widens the character range to hold first..last: the one rule of every
  // command that writes a glyph outside it.
  void WidenRange(int first, int last);

  bool operator==(const FontHeader& other) const = default;
};

// A page of 256 slots after the font's first: each slot's glyph, width,
// height, character and name as the first page's, and the page's own range.
struct FontPage {
  std::array<GlyphImage, kCharCount> glyphs;
  std::array<std::int32_t, kCharCount> charWidth{};
  std::array<std::int32_t, kCharCount> charHeight{};
  SlotCharacters characters = NoCharacters();
  std::array<std::string, kCharCount> glyphNames;
  std::int32_t firstChar = 0;
  std::int32_t lastChar = kCharCount - 1;

  bool operator==(const FontPage& other) const = default;
};

// One page's slots by reference, the first page's as the later ones': for
// the code that treats every page alike.
template <bool kConst>
struct PageSlotsOf {
  template <class T>
  using Ref = std::conditional_t<kConst, const T&, T&>;
  Ref<std::array<GlyphImage, kCharCount>> glyphs;
  Ref<std::array<std::int32_t, kCharCount>> charWidth;
  Ref<std::array<std::int32_t, kCharCount>> charHeight;
  Ref<SlotCharacters> characters;
  Ref<std::array<std::string, kCharCount>> glyphNames;
  Ref<std::int32_t> firstChar;
  Ref<std::int32_t> lastChar;
};
using PageSlots = PageSlotsOf<false>;
using ConstPageSlots = PageSlotsOf<true>;
PageSlots SlotsOf(FontPage& page);
ConstPageSlots SlotsOf(const FontPage& page);
// Copies one page's slots and range onto another's (the glyphs shared).
void CopyPageSlots(const ConstPageSlots& from, const PageSlots& to);

// One bitmap font: its settings, and 256 glyph slots: the glyph images of
// one cell size with their used widths and heights, the character each
// stands for and its name in the font file it came from. A font of more
// characters has more pages of 256 slots; the first page is the font's own
// slots, and a font of one page is the whole of the version 3 file.
struct FontModel : FontHeader {
  std::array<GlyphImage, kCharCount> glyphs;
  std::array<std::int32_t, kCharCount> charWidth{};
  std::array<std::int32_t, kCharCount> charHeight{};
  SlotCharacters characters = Latin1Characters();
  std::array<std::string, kCharCount> glyphNames;
  std::vector<FontPage> morePages;  // pages 2 and on

  int PageCount() const { return 1 + static_cast<int>(morePages.size()); }
  // Page `index` (0: the first, the font's own slots and range).
  PageSlots Page(int index);
  ConstPageSlots Page(int index) const;

  // The ink rule: a pixel is set exactly when its colour equals foreColor in all 24 bits.
  bool IsInk(Color color) const { return (color & kColorMask) == (foreColor & kColorMask); }
  bool IsSet(int code, int x, int y) const { return IsInk(glyphs[code].GetPixel(x, y)); }
  // Whether a glyph holds nothing but the background.
  bool IsBlank(const GlyphImage& glyph) const {
    return glyph.IsEmpty() || glyph.HoldsOnly(backColor, backColor);
  }

  // The line height, the cell height unless set.
  int LineHeight() const { return lineHeight > 0 ? lineHeight : cellHeight; }
  // Makes every glyph blank at the given cell size and resets range, flags,
  // characters (ISO-8859-1), glyph names and properties.
  void InitBlankFont(int width, int height);
  // Changes the cell size keeping each glyph's top-left content.
  void ResizeCells(int width, int height);
  // Recreates one glyph blank at the current cell size.
  void ClearGlyph(int code);
  // Every pixel of exactly `from` on every page becomes `to` (a new
  // background for the pixels of the old one); slots that shared an image
  // share its repainted copy.
  void RepaintColor(Color from, Color to);
  // Releases all glyph images.
  void ReleaseGlyphs();
  bool operator==(const FontModel& other) const = default;
};

// The font with its page `index` (0: the first) as its only page: its
// settings, and that page's slots and range (the glyphs shared, not copied).
FontModel PageAsFont(const FontModel& font, int index);

// The other way: `page`'s first page becomes the font's page `index`, and
// its settings the font's (all but the range, which is the first page's).
void StorePage(FontModel& font, int index, const FontModel& page);

// A page of blank glyphs of the font's cell, without characters; its range
// all 256 slots.
FontPage BlankPage(const FontModel& font);

// A new document's font: 8 x 16 cells, range 0 to 255, name "New", white
// background, black ink, every glyph blank.
FontModel NewFont();

}  // namespace bitquill
