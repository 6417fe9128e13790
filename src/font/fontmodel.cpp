/*
 * Holds the operations on a font: its settings, its first page of 256 slots stored in the font
 * itself, and further pages in a vector. Page() hides that split by handing out references to one
 * page's slots, which the copying functions use to move whole pages in and out. Blank glyphs start
 * as one shared image, and resizing and repainting compare neighbouring slots to avoid redoing
 * shared pixels. Glyph sizes must follow the cell size, so the cell fields change only after the
 * glyphs have been converted.
 */
#include "font/fontmodel.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace bitquill {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid; a font copies it into its own `characters`.
const SlotCharacters& Latin1Characters() {
  // One table for every font that holds ISO-8859-1.
  static const SlotCharacters characters = [] {
    SlotCharacters made{};
    for (int code = 0; code < kCharCount; ++code) {
      made[code] = static_cast<char32_t>(code);
    }
    return made;
  }();
  return characters;
}

// Searches in order and returns the first match. The pointer leads into the list, so adding or
// removing a property can invalidate it.
const std::string* FindProperty(const FontProperties& properties, std::string_view name) {
  for (const auto& [kept, value] : properties) {
    if (kept == name) {
      return &value;
    }
  }
  return nullptr;
}

void SetProperty(FontProperties& properties, std::string_view name, std::string value) {
  const auto at = std::find_if(properties.begin(), properties.end(),
                               [name](const auto& property) { return property.first == name; });
  // Removing a property that is not there does nothing, so an empty value is never stored by this
  // function.
  if (value.empty()) {
    if (at != properties.end()) {
      properties.erase(at);
    }
  } else if (at != properties.end()) {
    at->second = std::move(value);
  } else {
    properties.emplace_back(std::string(name), std::move(value));
  }
}

std::string StyleText(const FontProperties& properties) {
  const std::string* weight = FindProperty(properties, "WEIGHT_NAME");
  const std::string* slant = FindProperty(properties, "SLANT");
  std::string style = weight != nullptr ? *weight : std::string();
  if (slant != nullptr) {
    const std::string lower = *slant == "I" || *slant == "i"   ? "Italic"
                              : *slant == "O" || *slant == "o" ? "Oblique"
                                                               : "";
    if (!lower.empty()) {
      style += (style.empty() ? "" : " ") + lower;
    }
  }
  return style;
}

const SlotCharacters& NoCharacters() {
  static const SlotCharacters characters = [] {
    SlotCharacters made{};
    made.fill(kNoCharacter);
    return made;
  }();
  return characters;
}

// Binds references and copies no slots, so the result must not outlive the page. A page inside
// `morePages` moves when that vector reallocates, which leaves earlier results dangling.
PageSlots SlotsOf(FontPage& page) {
  return {page.glyphs,     page.charWidth, page.charHeight, page.characters,
          page.glyphNames, page.firstChar, page.lastChar};
}

ConstPageSlots SlotsOf(const FontPage& page) {
  return {page.glyphs,     page.charWidth, page.charHeight, page.characters,
          page.glyphNames, page.firstChar, page.lastChar};
}

void CopyPageSlots(const ConstPageSlots& from, const PageSlots& to) {
  to.glyphs = from.glyphs;
  to.charWidth = from.charWidth;
  to.charHeight = from.charHeight;
  to.characters = from.characters;
  to.glyphNames = from.glyphNames;
  to.firstChar = from.firstChar;
  to.lastChar = from.lastChar;
}

// Page 0 is the font's own members and page n is morePages[n - 1]. The index is not checked: it
// must lie from 0 to PageCount() - 1.
PageSlots FontModel::Page(int index) {
  if (index == 0) {
    return {glyphs, charWidth, charHeight, characters, glyphNames, firstChar, lastChar};
  }
  return SlotsOf(morePages[static_cast<std::size_t>(index - 1)]);
}

ConstPageSlots FontModel::Page(int index) const {
  if (index == 0) {
    return {glyphs, charWidth, charHeight, characters, glyphNames, firstChar, lastChar};
  }
  return SlotsOf(morePages[static_cast<std::size_t>(index - 1)]);
}

FontModel PageAsFont(const FontModel& font, int index) {
  FontModel page;
  // The cast limits the assignment to the settings, leaving the slots and further pages out. It
  // has to come first, because it also copies the first page's range, which CopyPageSlots then
  // replaces with that of page `index`.
  static_cast<FontHeader&>(page) = font;
  CopyPageSlots(font.Page(index), page.Page(0));
  return page;
}

void StorePage(FontModel& font, int index, const FontModel& page) {
  // The range belongs to the settings, so assigning them overwrites it. If the first page covers
  // 32 to 126 and a later page covering 0 to 10 is stored, the first page would end up with 0 to
  // 10 without this copy.
  const std::int32_t first = font.firstChar;
  const std::int32_t last = font.lastChar;
  static_cast<FontHeader&>(font) = page;
  if (index > 0) {
    font.firstChar = first;
    font.lastChar = last;
  }
  CopyPageSlots(page.Page(0), font.Page(index));
}

FontPage BlankPage(const FontModel& font) {
  FontPage page;
  // One blank image, its pixels shared until a slot is drawn in.
  GlyphImage blank;
  blank.Create(font.cellWidth, font.cellHeight, font.backColor);
  page.glyphs.fill(blank);
  // An empty slot in a variable pitch font takes no width; in a fixed pitch font it is as wide as
  // the cell.
  page.charWidth.fill(font.variablePitch ? 0 : font.cellWidth);
  page.charHeight.fill(font.cellHeight);
  return page;
}

FontModel NewFont() {
  FontModel font;
  font.InitBlankFont(8, 16);
  return font;
}

// Colours and the font name are left alone, so the blank image takes the background already set.
// The size is not checked here.
void FontModel::InitBlankFont(int width, int height) {
  cellWidth = width;
  cellHeight = height;
  firstChar = kMinCharCode;
  lastChar = kMaxCharCode;
  reservedFlag = false;
  variablePitch = false;
  lineHeight = 0;
  capHeight = 0;
  xHeight = 0;
  descender = 0;
  faceFile.clear();
  faceIndex = 0;
  facePixels = 0;
  faceByCellHeight = true;
  properties.clear();
  otherChunks.clear();
  characters = Latin1Characters();
  for (std::string& name : glyphNames) {
    name.clear();
  }
  morePages.clear();
  // One blank image, its pixels shared until a slot is drawn in.
  GlyphImage blank;
  blank.Create(width, height, backColor);
  for (int code = 0; code < kCharCount; ++code) {
    charWidth[code] = width;
    charHeight[code] = height;
    glyphs[code] = blank;
  }
}

namespace {

// Resizes one page's glyphs, widths and heights from the old cell to the new.
void ResizeSlots(std::array<GlyphImage, kCharCount>& glyphs,
                 std::array<std::int32_t, kCharCount>& charWidth,
                 std::array<std::int32_t, kCharCount>& charHeight, int oldWidth, int oldHeight,
                 int width, int height, Color backColor) {
  // Only the area common to both cells is copied: going from 8 x 16 to 10 x 12 keeps 8 columns and
  // 12 rows.
  const int keepWidth = std::min(oldWidth, width);
  const int keepHeight = std::min(oldHeight, height);
  // Slots that shared one image (the blank glyphs of a new font or page)
  // share its resized one.
  GlyphImage source;
  GlyphImage result;
  for (int code = 0; code < kCharCount; ++code) {
    GlyphImage& glyph = glyphs[code];
    if (!glyph.IsEmpty() && glyph.SharesPixelsWith(source)) {
      glyph = result;
    } else {
      // Holding the old image keeps its pixels alive after the slot is replaced, so the following
      // slots can still be compared with it. An empty glyph skips the copy and becomes a blank of
      // the new size.
      source = glyph;
      GlyphImage resized;
      resized.Create(width, height, backColor);
      // Content stays anchored top-left: growing adds background at the right
      // and bottom, shrinking crops there.
      for (int y = 0; y < keepHeight && !glyph.IsEmpty(); ++y) {
        const Color* from = std::as_const(glyph).Bits() + static_cast<std::size_t>(y) * oldWidth;
        std::copy(from, from + keepWidth, resized.Bits() + static_cast<std::size_t>(y) * width);
      }
      glyph = resized;
      result = std::move(resized);
    }

    // The clamp comes first; a character that used the full old size then follows the new one.
    if (charWidth[code] > width) {
      charWidth[code] = width;
    }
    // Growing from 8 to 12 turns a width of 8 into 12, while a width of 5 stays 5.
    if (charWidth[code] == oldWidth) {
      charWidth[code] = width;
    }
    if (charHeight[code] > height) {
      charHeight[code] = height;
    }
    if (charHeight[code] == oldHeight) {
      charHeight[code] = height;
    }
  }
}

}  // namespace

void FontModel::ResizeCells(int width, int height) {
  // An unchanged size, or one outside 1 to 128 in either direction, is ignored without a report to
  // the caller.
  if ((width == cellWidth && height == cellHeight) || !IsValidCellSize(width) ||
      !IsValidCellSize(height)) {
    return;
  }
  ResizeSlots(glyphs, charWidth, charHeight, cellWidth, cellHeight, width, height, backColor);
  for (FontPage& page : morePages) {
    ResizeSlots(page.glyphs, page.charWidth, page.charHeight, cellWidth, cellHeight, width, height,
                backColor);
  }
  // Set last, because every page above is converted from the old size.
  cellWidth = width;
  cellHeight = height;
}

void FontModel::ClearGlyph(int code) {
  assert(IsValidCharCode(code));
  glyphs[code].Create(cellWidth, cellHeight, backColor);
}

void FontModel::RepaintColor(Color from, Color to) {
  // Compares 24 bits only, so colours that differ just in the bits above count as the same and
  // nothing is repainted.
  if ((from & kColorMask) == (to & kColorMask)) {
    return;
  }
  GlyphImage source;
  GlyphImage repainted;
  const auto repaint = [&](GlyphImage& glyph) {
    if (glyph.IsEmpty()) {
      return;
    }
    if (glyph.SharesPixelsWith(source)) {
      glyph = repainted;
      return;
    }
    // A second handle on the old pixels, taken before any write, lets later slots with the same
    // image be recognised and given the repainted one.
    source = glyph;
    const Color* pixels = std::as_const(glyph).Bits();
    // Looks before writing, so an image without the colour keeps sharing its pixels with other
    // slots or copies of the font.
    if (std::none_of(pixels, pixels + glyph.PixelCount(),
                     [from](Color c) { return (c & kColorMask) == (from & kColorMask); })) {
      repainted = glyph;
      return;
    }
    Color* bits = glyph.Bits();
    for (std::size_t i = 0; i < glyph.PixelCount(); ++i) {
      if ((bits[i] & kColorMask) == (from & kColorMask)) {
        bits[i] = to;
      }
    }
    repainted = glyph;
  };
  for (GlyphImage& glyph : glyphs) {
    repaint(glyph);
  }
  for (FontPage& page : morePages) {
    for (GlyphImage& glyph : page.glyphs) {
      repaint(glyph);
    }
  }
}

// Can only grow the range: 32 to 126 widened by 200 to 200 becomes 32 to 200.
void FontHeader::WidenRange(int first, int last) {
  firstChar = std::min(firstChar, first);
  lastChar = std::max(lastChar, last);
}

void FontModel::ReleaseGlyphs() {
  for (GlyphImage& glyph : glyphs) {
    glyph.Release();
  }
}

}  // namespace bitquill
