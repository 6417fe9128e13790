#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "font/choice.h"
#include "font/codepage.h"
#include "font/fontmodel.h"
#include "font/metrics.h"
#include "font/result.h"

namespace bitquill {

// A bitmap font as BDF, PCF and PSF files hold it, before it reaches the
// 256 slots: glyphs placed by their own boxes against a baseline.
struct BitmapGlyph {
  std::int64_t code = 0;  // its encoding: a byte, or a Unicode code point
  int advance = 0;        // pixels the cursor moves
  int width = 0;          // the bitmap's box
  int height = 0;
  int xOffset = 0;  // of the box's left edge from the origin
  int yOffset = 0;  // of the box's bottom edge from the baseline, up
  // Rows top down, (width * depth + 7) / 8 bytes each, most significant
  // bits first; a pixel's value its grey level at the font's depth.
  std::vector<std::uint8_t> rows;
  std::string name;  // the glyph's name in the file, if it has one
};

struct BitmapFont {
  std::string familyName;
  bool unicode = false;  // codes are Unicode code points (else bytes of an 8-bit charset)
  Charset charset;       // the font's CHARSET_REGISTRY and CHARSET_ENCODING
  // The properties the document keeps, in TakeProperty's order.
  FontProperties properties;
  // The font's own box (its left edge from the origin, its size, its rows
  // above the baseline); the import grows it to hold the glyphs it places.
  int cellLeft = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  int ascent = 0;
  std::vector<BitmapGlyph> glyphs;
  // Where one glyph stands for several characters (a PSF Unicode table): the
  // characters with the index of their glyph, in the file's order; the
  // glyphs' own codes are then unused. Empty: each glyph stands for its code.
  std::vector<std::pair<std::int64_t, std::size_t>> characters;
  int paddedRows = 0;       // bitmap rows the file gave short, padded with zero bits
  int declaredGlyphs = -1;  // the count the file declares (BDF's CHARS), -1 when none
  int lineHeight = 0;       // the distance between lines the font gives, 0: none
  int bitsPerPixel = 1;     // the glyphs' depth: 1, 2, 4 or 8
  int kerningPairs = 0;     // kerning the file holds, which a document does not keep
  // A C source's font: its name there, and the other fonts the file holds.
  std::string symbol;
  std::vector<std::string> otherFonts;
};

inline constexpr char kFontTooLarge[] = "The font is larger than 128 x 128 pixels.";
inline constexpr char kNoGlyphInSlots[] =
    "None of the font's glyphs has a place among the 256 characters.";
// Limits on what a reader accepts before it allocates.
inline constexpr std::size_t kMaxBitmapGlyphs = 1 << 21;
inline constexpr int kMaxGlyphSide = 4096;

// Takes one property a reader found: the family, the charset, and the
// descriptive ones and sizes the document keeps (FOUNDRY, FAMILY_NAME,
// WEIGHT_NAME, SLANT, SETWIDTH_NAME, ADD_STYLE_NAME, COPYRIGHT, NOTICE,
// FONT_VERSION, DEFAULT_CHAR, PIXEL_SIZE, POINT_SIZE, RESOLUTION_X and _Y,
// FONT_ASCENT, FONT_DESCENT, and the charset). Others are not kept.
void TakeProperty(BitmapFont& font, std::string_view name, std::string value);

// Takes the font's name (BDF's FONT, PCF's FONT property) once the
// properties are read: the family when none was given, and the charset from
// an XLFD name's last two fields when no CHARSET_REGISTRY was.
void TakeFontName(BitmapFont& font, std::string_view name);

// A source whose first line is a comment "/* FAMILY. NOTICE */" (Bitquill's
// C formats open so) gives the font its family name and copyright.
void TakeNoticeComment(std::string_view text, BitmapFont& font);

// Refusing a font whose pages would pass kMaxFontPixels.
std::string FontTooLargeToKeepMessage(std::size_t glyphs, int width, int height);

// Checks that the font's own box has pixels. A box larger than 128 x 128
// is left to the import, which leaves out the glyphs that do not fit.
Status CheckBitmapCell(const BitmapFont& font);

// A font file's name as text: its bytes as UTF-8 when they are valid UTF-8,
// else as ISO-8859-1.
std::u16string FontNameOf(std::string_view bytes);

// How many glyphs found no slot: a Unicode glyph none of whose characters
// the code page holds, an 8-bit glyph whose code passes 255.
struct BitmapFontOutcome {
  int unplaced = 0;
  // The characters (8-bit fonts: the codes) of the glyphs left out because
  // the cell that holds them would pass 128 x 128, in slot order.
  std::vector<char32_t> tooLarge;
  // Glyphs left out because a glyph of another code stands for the same
  // character (Big5's duplicates), the later code's kept.
  int sameCharacter = 0;
};

// "2 glyphs do not fit a 128 x 128 cell and were left out: ☃ ♥".
std::string TooLargeGlyphsMessage(const std::vector<char32_t>& characters);

// Makes `font` a new font holding the bitmap font: each glyph in the slot of
// its code (8-bit fonts) or of its character in `slots` (Unicode fonts),
// placed by its box against the baseline. The cell is the font's box grown
// to hold every placed glyph's box and advance, with the origin in it (the
// font's largest left overhang). When that passes 128 x 128, the cell is the
// one of at most 128 x 128 (the origin and baseline in it) that holds the
// most glyphs, and the others are left out (named in the outcome); a font
// none of whose glyphs fits is refused before `font` changes. Ink foreColor, the rest backColor;
// widths the advances; fixed pitch only when every advance fills the cell from column 0, else
// variable pitch; the range the filled slots; `reservedInt` the ascent and
// the origin's column; the name the family name. The slots' characters are
// those of `slots` (Unicode fonts) or of the font's charset (ISO-8859-1 when
// iconv does not know it); the properties and glyph names go along.
// With `keepEveryGlyph`, the glyphs without a slot on the first page go on
// pages after it, 256 a page in the order of their codes (characters).
Result<BitmapFontOutcome> ApplyBitmapFont(const BitmapFont& bitmap, const SlotCharacters& slots,
                                          FontModel& font, bool keepEveryGlyph = false);

// The character each slot of first..last is written as in a Unicode font:
// its character in the code page `remap` when one is given (write these
// slots as that page's characters), else the document's own; -1 where there
// is none (the converter's replacement for an unmappable byte repeats a
// character) or a slot before it already took the character.
Result<std::array<long long, kCharCount>> SlotEncodings(const FontModel& font, int first, int last,
                                                        const std::optional<FontCodePage>& remap);

// How a font file holds the slots of first..last: an 8-bit charset when
// every slot there holds that charset's character of its own number (the
// charset the font records, from its import or capture, first; then
// KnownCharsets), each slot as its number; else, and for a font that
// records ISO10646, ISO10646-1 with each slot as its code point. With a
// code page to remap through, always Unicode. -1: not written as a character.
struct FileEncoding {
  Charset charset;
  bool unicode = false;
  std::array<long long, kCharCount> encoding{};
};
Result<FileEncoding> ChooseFileEncoding(const FontModel& font, int first, int last,
                                        const std::optional<FontCodePage>& remap);

}  // namespace bitquill
