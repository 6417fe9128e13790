/*
 * Recognises font files by name and content, parses them to a BitmapFont, and places the glyphs in
 * a FontModel together with notes for the user. The table kFontFileFormats drives the first half:
 * each row holds a format's extensions, optional content test, dialog filter and reader, so the
 * file dialog, the lookup of a kind and ParseFontFile follow the same list. RunFontFileImport
 * drives the second half, choosing between a code page and a character list and then gathering the
 * notes. Gzip data is unpacked only in ParseFontFile.
 */
#include "formats/fontfiledoor.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "font/glyphcount.h"
#include "formats/common/gzip.h"
#include "formats/fontfiles/bdffont.h"
#include "formats/fontfiles/gfxfontreader.h"
#include "formats/fontfiles/lvglbinfontreader.h"
#include "formats/fontfiles/lvglcfontreader.h"
#include "formats/fontfiles/pcffont.h"
#include "formats/fontfiles/psffont.h"
#include "formats/fontfiles/u8g2fontreader.h"
#include "formats/fontfiles/vlwfontreader.h"

namespace bitquill {
namespace {

// Far above the largest bitmap font file (GNU Unifont's BDF is about 10 MB).
constexpr std::size_t kMaxUnpackedSize = 256u << 20;

// Goes through unsigned char because tolower is undefined for negative values, which bytes above
// 0x7F would be where char is signed. The length never changes, so a suffix found in the copy sits
// at the same place in the original.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The size test comes first; without it the subtraction would wrap for a short text and substr
// would throw. An empty `end` matches every text, which is why callers skip empty extensions.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

namespace {

// A view of the same memory, not a copy: it is valid only while the bytes are, and has no
// terminating zero.
std::string_view TextOf(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// This and the readers below give parsers with different parameters the one signature the table
// needs.
Result<BitmapFont> ReadBdf(const FontFileInput& input) {
  return ParseBdf(input.bytes);
}
Result<BitmapFont> ReadPcf(const FontFileInput& input) {
  return ParsePcf(input.bytes);
}
// PSF has no field for a font name, so the parser also gets the name from the input.
Result<BitmapFont> ReadPsf(const FontFileInput& input) {
  return ParsePsf(input.bytes, input.name);
}
// A C source can define several fonts; the symbol tells the parser which one is wanted.
Result<BitmapFont> ReadGfx(const FontFileInput& input) {
  return ParseGfxHeader(TextOf(input.bytes), input.symbol);
}
Result<BitmapFont> ReadLvgl(const FontFileInput& input) {
  return ParseLvglCFont(TextOf(input.bytes), input.symbol);
}
Result<BitmapFont> ReadLvglBinary(const FontFileInput& input) {
  return ParseLvglBinaryFont(input.bytes);
}
Result<BitmapFont> ReadU8g2(const FontFileInput& input) {
  return ParseU8g2Font(input.bytes, input.symbol);
}
Result<BitmapFont> ReadSmooth(const FontFileInput& input) {
  return ParseSmoothFont(input.bytes);
}

// The content tests take bytes, while the GFX and LVGL checks want text, so these wrappers convert
// between them.
bool HoldsGfx(std::span<const std::uint8_t> content) {
  return LooksLikeGfxHeader(TextOf(content));
}
bool HoldsLvgl(std::span<const std::uint8_t> content) {
  return LooksLikeLvglCFont(TextOf(content));
}
bool HoldsSmooth(std::span<const std::uint8_t> content) {
  return LooksLikeSmoothFont(content);
}

}  // namespace

// clang-format off
const std::array<FontFileFormat, 8> kFontFileFormats = {{
    {FontFileKind::kBdf, TextOf(kFontFileChoices, FontFileKind::kBdf),
     CliNameOf(kFontFileChoices, FontFileKind::kBdf), {".bdf", "", ""}, nullptr,
     "Bitmap Fonts (*.bdf *.pcf *.pcf.gz *.psf *.psf.gz)", ReadBdf},
    {FontFileKind::kPcf, TextOf(kFontFileChoices, FontFileKind::kPcf),
     CliNameOf(kFontFileChoices, FontFileKind::kPcf), {".pcf", "", ""}, nullptr,
     "Bitmap Fonts (*.bdf *.pcf *.pcf.gz *.psf *.psf.gz)", ReadPcf},
    {FontFileKind::kPsf, TextOf(kFontFileChoices, FontFileKind::kPsf),
     CliNameOf(kFontFileChoices, FontFileKind::kPsf), {".psf", "", ""}, nullptr,
     "Bitmap Fonts (*.bdf *.pcf *.pcf.gz *.psf *.psf.gz)", ReadPsf},
    {FontFileKind::kGfx, TextOf(kFontFileChoices, FontFileKind::kGfx),
     CliNameOf(kFontFileChoices, FontFileKind::kGfx), {".h", ".c", ""}, HoldsGfx,
     "Adafruit GFX Headers (*.h)", ReadGfx},
    {FontFileKind::kLvgl, TextOf(kFontFileChoices, FontFileKind::kLvgl),
     CliNameOf(kFontFileChoices, FontFileKind::kLvgl), {".c", ".h", ""}, HoldsLvgl,
     "LVGL Fonts (*.c *.bin)", ReadLvgl},
    {FontFileKind::kLvglBinary, TextOf(kFontFileChoices, FontFileKind::kLvglBinary),
     CliNameOf(kFontFileChoices, FontFileKind::kLvglBinary), {".bin", "", ""}, LooksLikeLvglBinaryFont,
     "LVGL Fonts (*.c *.bin)", ReadLvglBinary},
    {FontFileKind::kU8g2, TextOf(kFontFileChoices, FontFileKind::kU8g2),
     CliNameOf(kFontFileChoices, FontFileKind::kU8g2), {".c", ".h", ""}, LooksLikeU8g2Source,
     "u8g2 Fonts (*.c *.h)", ReadU8g2},
    {FontFileKind::kSmooth, TextOf(kFontFileChoices, FontFileKind::kSmooth),
     CliNameOf(kFontFileChoices, FontFileKind::kSmooth), {".vlw", ".h", ".c"}, HoldsSmooth,
     "Smooth Fonts (*.vlw)", ReadSmooth},
}};
// clang-format on

std::string FontFileFilters() {
  // Every format's patterns together first, then each filter once.
  std::vector<std::string_view> filters;
  // Views into the table's own strings, which outlive the call.
  std::vector<std::string_view> patterns;
  for (const FontFileFormat& format : kFontFileFormats) {
    // The BDF, PCF and PSF rows share one filter, so the second and third are passed over and the
    // dialog lists it once.
    if (std::find(filters.begin(), filters.end(), format.filter) != filters.end()) {
      continue;
    }
    filters.push_back(format.filter);
    // Cuts out what stands between the parentheses: "LVGL Fonts (*.c *.bin)" leaves "*.c *.bin". A
    // row's filter therefore needs a pair of parentheses around patterns parted by single spaces.
    const std::size_t open = format.filter.find('(') + 1;
    std::string_view rest = format.filter.substr(open, format.filter.rfind(')') - open);
    while (!rest.empty()) {
      // At the last pattern this is npos: substr then takes all that is left, and `rest` is
      // emptied below, which ends the loop.
      const std::size_t space = rest.find(' ');
      const std::string_view pattern = rest.substr(0, space);
      // "*.c" and "*.h" come up in more than one filter but are wanted once. The order of first
      // appearance is kept.
      if (std::find(patterns.begin(), patterns.end(), pattern) == patterns.end()) {
        patterns.push_back(pattern);
      }
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
  }
  // With the present table this first entry reads "Font Files (*.bdf *.pcf *.pcf.gz *.psf *.psf.gz
  // *.h *.c *.bin *.vlw)", and the single filters follow, each after ";;".
  std::string text = "Font Files (";
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    text += (i == 0 ? "" : " ") + std::string(patterns[i]);
  }
  text += ")";
  for (const std::string_view filter : filters) {
    text += ";;" + std::string(filter);
  }
  return text;
}

std::optional<FontFileKind> FontFileKindOfPath(std::string_view path,
                                               std::span<const std::uint8_t> content) {
  std::string name = Lower(path);
  // Drops the packing suffix so that "font.pcf.gz" is judged by ".pcf". A plain "font.gz" is left
  // with no extension and matches no row.
  if (EndsWith(name, ".gz")) {
    name.resize(name.size() - 3);
  }
  // The first matching row wins, so the table's order matters. Four rows accept both ".c" and
  // ".h", and for those the content decides: a .c file is tried as GFX, LVGL, u8g2 and then smooth
  // font.
  for (const FontFileFormat& format : kFontFileFormats) {
    for (const std::string_view extension : format.extensions) {
      // Rows with fewer than three extensions are filled up with empty ones, which EndsWith would
      // accept for any name. A null `holds` means the extension alone is enough.
      if (!extension.empty() && EndsWith(name, extension) &&
          (format.holds == nullptr || format.holds(content))) {
        return format.kind;
      }
    }
  }
  return std::nullopt;
}

// The name half of FontFileKindOfPath, for use before the content is at hand. It can say yes to a
// file the full check turns down, such as a .c source without a font.
bool MayBeFontFile(std::string_view path) {
  std::string name = Lower(path);
  if (EndsWith(name, ".gz")) {
    name.resize(name.size() - 3);
  }
  for (const FontFileFormat& format : kFontFileFormats) {
    for (const std::string_view extension : format.extensions) {
      if (!extension.empty() && EndsWith(name, extension)) {
        return true;
      }
    }
  }
  return false;
}

// "fonts/Sans.12.PCF.GZ" gives "Sans.12": the folder goes, then the .gz, then one extension.
std::string FontFileBaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Only the suffix test uses the lower-case copy; the returned name keeps its capitals.
  const std::string lower = Lower(name);
  if (EndsWith(lower, ".gz")) {
    name.remove_suffix(3);
  }
  // Must follow the removal of .gz, or that would count as the extension and ".pcf" would stay. A
  // dot in first place is no extension, so ".bdf" is returned whole.
  const std::size_t dot = name.find_last_of('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

Result<BitmapFont> ParseFontFile(FontFileKind kind, std::span<const std::uint8_t> bytes,
                                 const std::string& name, const std::string& symbol) {
  // Declared outside the block because `bytes` may point into it until the reader returns.
  std::vector<std::uint8_t> unpacked;
  // Decided by the content, not the name, so a packed file is also read without a .gz suffix. The
  // size limit keeps a small file from unpacking to more than 256 MiB.
  if (IsGzip(bytes)) {
    Result<std::vector<std::uint8_t>> inflated = Gunzip(bytes, kMaxUnpackedSize);
    if (!inflated) {
      return Error{inflated.message()};
    }
    unpacked = std::move(inflated.value());
    bytes = unpacked;
  }
  for (const FontFileFormat& format : kFontFileFormats) {
    if (format.kind == kind) {
      return format.read(FontFileInput{bytes, name, symbol});
    }
  }
  // Reached only for a kind that has no row in the table.
  return Error{"Unknown font file."};
}

Result<BitmapFontOutcome> ImportFontFile(const BitmapFont& bitmap, const FontCodePage& codePage,
                                         FontModel& font) {
  // Stays value-initialized for an 8-bit font, whose codes are bytes. The code page is then not
  // even read, so a bad one cannot fail that import.
  SlotCharacters slots{};
  if (bitmap.unicode) {
    const Result<SlotCharacters> read = SlotCharactersOf(codePage);
    if (!read) {
      return Error{read.message()};
    }
    slots = read.value();
  }
  // Every glyph is kept: what finds no slot on the first page goes on later pages.
  return ApplyBitmapFont(bitmap, slots, font, true);
}

Result<FontFileImport> RunFontFileImport(const BitmapFont& bitmap,
                                         const FontFileImportRequest& request) {
  FontFileImport imported;
  // A character list takes precedence: when there is one, the code page has no part in placing the
  // glyphs.
  Result<BitmapFontOutcome> outcome =
      request.listed ? ImportListedCharacters(bitmap, *request.listed, imported.font)
                     : ImportFontFile(bitmap, request.codePage, imported.font);
  if (!outcome) {
    return Error{outcome.message()};
  }
  // The local outcome is moved from here on, so the notes below must read imported.outcome.
  imported.outcome = std::move(outcome.value());
  if (request.listed && !request.listed->moved.empty()) {
    imported.notes.push_back(MovedCharactersText(*request.listed));
  }
  // Passes the bitmap as it was parsed, not the reduced copy ImportListedCharacters works on, so
  // counts in the notes speak of the file. The returned vector lives until the loop ends, so its
  // strings can be moved out.
  for (std::string& note :
       FontFileNotes(bitmap, imported.outcome, request.codePageName, request.codePageChosen)) {
    imported.notes.push_back(std::move(note));
  }
  return imported;
}

Result<BitmapFontOutcome> ImportListedCharacters(const BitmapFont& bitmap,
                                                 const SlotAssignment& assignment,
                                                 FontModel& font) {
  // Starts with no character in any slot, so slots the list leaves free attract no glyph.
  SlotCharacters slots = NoCharacters();
  std::unordered_set<char32_t> listed;
  // Every character goes into the set, but only those with an index on the first page get a slot
  // here. The others must still be in the set, or their glyphs would be erased below and never
  // reach a later page.
  for (const auto& [index, character] : assignment.characters) {
    listed.insert(character);
    if (index < kCharCount) {
      slots[index] = character;
    }
  }
  // An 8-bit font's codes become its charset's characters.
  BitmapFont unicode = bitmap;
  // Works on the copy, leaving the caller's bitmap with its byte codes. A charset that is not
  // known counts as Latin-1.
  if (!bitmap.unicode) {
    const SlotCharacters charset = CharsetCharacters(bitmap.charset).value_or(Latin1Characters());
    unicode.unicode = true;
    for (BitmapGlyph& glyph : unicode.glyphs) {
      // The range test must precede the lookup in the table. In ISO 8859-15, code 0xA4 becomes
      // 0x20AC, the euro sign; a code with no character becomes -1, which the filter on glyph
      // codes below removes.
      glyph.code = glyph.code >= 0 && glyph.code < kCharCount && charset[glyph.code] != kNoCharacter
                       ? static_cast<std::int64_t>(charset[glyph.code])
                       : -1;
    }
  }
  // Only the listed characters' glyphs; those the first page has no slot
  // for go on later pages.
  if (unicode.characters.empty()) {
    // Without a character table, a glyph's code is its character. The range is tested before the
    // cast to 32 bits, which would turn 0x100000041 into 0x41 and let a wrong glyph pass as "A".
    std::erase_if(unicode.glyphs, [&listed](const BitmapGlyph& glyph) {
      return glyph.code < 0 || glyph.code > 0x10FFFF ||
             listed.count(static_cast<char32_t>(glyph.code)) == 0;
    });
  } else {
    // With a character table, its entries say which characters the font has, so entries are erased
    // and the glyph list stays as it is.
    std::erase_if(unicode.characters, [&listed](const auto& entry) {
      return entry.first < 0 || entry.first > 0x10FFFF ||
             listed.count(static_cast<char32_t>(entry.first)) == 0;
    });
  }
  Result<BitmapFontOutcome> outcome = ApplyBitmapFont(unicode, slots, font, true);
  // Asks the original bitmap, since the copy is marked Unicode by now. The properties change only
  // after a successful import.
  if (outcome && !bitmap.unicode) {
    // The file's charset no longer describes the slots.
    SetProperty(font.properties, "CHARSET_REGISTRY", "ISO10646");
    SetProperty(font.properties, "CHARSET_ENCODING", "1");
  }
  return outcome;
}

std::string UnplacedMessage(int count, std::string_view codePageName) {
  return GlyphsHave(count) + " no place in code page " + std::string(codePageName) + ".";
}

std::string PaddedRowsMessage(int count) {
  return count == 1 ? "1 bitmap row was short and was padded."
                    : std::to_string(count) + " bitmap rows were short and were padded.";
}

// The notes come out in the order of the tests below; an import with nothing to report gives an
// empty list.
std::vector<std::string> FontFileNotes(const BitmapFont& bitmap, const BitmapFontOutcome& outcome,
                                       std::string_view codePageName, bool codePageChosen) {
  std::vector<std::string> notes;
  // A negative count means the file declared none. Testing that first also keeps the cast from
  // turning -1 into a huge number that would always differ.
  if (bitmap.declaredGlyphs >= 0 &&
      static_cast<std::size_t>(bitmap.declaredGlyphs) != bitmap.glyphs.size()) {
    notes.push_back("The font declares " + GlyphCount(bitmap.declaredGlyphs) + " and holds " +
                    std::to_string(bitmap.glyphs.size()) + ".");
  }
  // Repeated codes matter only where the code decides the character. With a character table this
  // check is left out.
  if (bitmap.characters.empty()) {
    // An ordered map, so the notes run by rising code. Glyphs with negative codes are not counted,
    // or all glyphs without a code would be reported as repeats of one.
    std::map<std::int64_t, int> seen;
    for (const BitmapGlyph& glyph : bitmap.glyphs) {
      if (glyph.code >= 0) {
        ++seen[glyph.code];
      }
    }
    for (const auto& [code, times] : seen) {
      if (times > 1) {
        notes.push_back("Code " + std::to_string(code) + " appears " +
                        (times == 2 ? std::string("twice") : std::to_string(times) + " times") +
                        "; the later glyph is kept.");
      }
    }
  }
  if (outcome.sameCharacter > 0) {
    notes.push_back(GlyphsHave(outcome.sameCharacter) + " the character of a later code and " +
                    (outcome.sameCharacter == 1 ? "was" : "were") + " left out.");
  }
  if (bitmap.kerningPairs > 0) {
    notes.push_back("The font's kerning (" + std::to_string(bitmap.kerningPairs) +
                    (bitmap.kerningPairs == 1 ? " pair" : " pairs") + ") is not kept.");
  }
  if (!bitmap.otherFonts.empty()) {
    std::string names;
    for (const std::string& other : bitmap.otherFonts) {
      names += (names.empty() ? "" : ", ") + other;
    }
    // The list leaves out the font that was read, hence the 1 added: two others make "3 fonts".
    notes.push_back("The file holds " + std::to_string(bitmap.otherFonts.size() + 1) +
                    " fonts; this is " + bitmap.symbol + ", the others " + names +
                    " (--symbol chooses).");
  }
  if (!outcome.tooLarge.empty()) {
    notes.push_back(TooLargeGlyphsMessage(outcome.tooLarge));
  }
  // The reason differs by font: a Unicode glyph found no place in the code page, while an 8-bit
  // glyph has a code that no byte can hold.
  if (outcome.unplaced > 0) {
    notes.push_back(bitmap.unicode ? UnplacedMessage(outcome.unplaced, codePageName)
                                   : GlyphsHave(outcome.unplaced) +
                                         (outcome.unplaced == 1 ? " a code" : " codes") +
                                         " outside 0 to 255 and " +
                                         (outcome.unplaced == 1 ? "was" : "were") + " left out.");
  }
  // Said only when the user picked a code page, since one that was merely preset needs no
  // explanation.
  if (codePageChosen && !bitmap.unicode) {
    notes.push_back(
        "The font's codes are bytes, not Unicode characters: the code page does not "
        "apply.");
  }
  if (bitmap.paddedRows > 0) {
    notes.push_back(PaddedRowsMessage(bitmap.paddedRows));
  }
  return notes;
}

}  // namespace bitquill
