/*
 * Holds a fixed table of Unicode blocks and gives out a read-only view of it. The entries ascend
 * and do not overlap, and both ends of a range belong to it: Basic Latin, 0x0000 to 0x007F, has
 * 128 code points. The table has gaps, so a code point may be in no block: 0x0750 lies after
 * Syriac and before Devanagari. The array's size must follow the number of entries, since a size
 * too large would leave entries at the end with a null name.
 */
#include "font/unicodeblocks.h"

#include <array>

namespace bitquill {
namespace {

// The blocks of scripts and symbols that small displays show.
constexpr std::array<UnicodeBlock, 56> kBlocks = {{
    {"Basic Latin", 0x0000, 0x007F},
    {"Latin-1 Supplement", 0x0080, 0x00FF},
    {"Latin Extended-A", 0x0100, 0x017F},
    {"Latin Extended-B", 0x0180, 0x024F},
    {"IPA Extensions", 0x0250, 0x02AF},
    {"Spacing Modifier Letters", 0x02B0, 0x02FF},
    {"Combining Diacritical Marks", 0x0300, 0x036F},
    {"Greek and Coptic", 0x0370, 0x03FF},
    {"Cyrillic", 0x0400, 0x04FF},
    {"Cyrillic Supplement", 0x0500, 0x052F},
    {"Armenian", 0x0530, 0x058F},
    {"Hebrew", 0x0590, 0x05FF},
    {"Arabic", 0x0600, 0x06FF},
    {"Syriac", 0x0700, 0x074F},
    {"Devanagari", 0x0900, 0x097F},
    {"Thai", 0x0E00, 0x0E7F},
    {"Lao", 0x0E80, 0x0EFF},
    {"Georgian", 0x10A0, 0x10FF},
    {"Hangul Jamo", 0x1100, 0x11FF},
    {"Cherokee", 0x13A0, 0x13FF},
    {"Runic", 0x16A0, 0x16FF},
    {"Latin Extended Additional", 0x1E00, 0x1EFF},
    {"Greek Extended", 0x1F00, 0x1FFF},
    {"General Punctuation", 0x2000, 0x206F},
    {"Superscripts and Subscripts", 0x2070, 0x209F},
    {"Currency Symbols", 0x20A0, 0x20CF},
    {"Letterlike Symbols", 0x2100, 0x214F},
    {"Number Forms", 0x2150, 0x218F},
    {"Arrows", 0x2190, 0x21FF},
    {"Mathematical Operators", 0x2200, 0x22FF},
    {"Miscellaneous Technical", 0x2300, 0x23FF},
    {"Control Pictures", 0x2400, 0x243F},
    {"Enclosed Alphanumerics", 0x2460, 0x24FF},
    {"Box Drawing", 0x2500, 0x257F},
    {"Block Elements", 0x2580, 0x259F},
    {"Geometric Shapes", 0x25A0, 0x25FF},
    {"Miscellaneous Symbols", 0x2600, 0x26FF},
    {"Dingbats", 0x2700, 0x27BF},
    {"Supplemental Arrows-A", 0x27F0, 0x27FF},
    {"Braille Patterns", 0x2800, 0x28FF},
    {"Latin Extended-C", 0x2C60, 0x2C7F},
    {"CJK Symbols and Punctuation", 0x3000, 0x303F},
    {"Hiragana", 0x3040, 0x309F},
    {"Katakana", 0x30A0, 0x30FF},
    {"Bopomofo", 0x3100, 0x312F},
    {"Hangul Compatibility Jamo", 0x3130, 0x318F},
    {"CJK Unified Ideographs", 0x4E00, 0x9FFF},
    {"Hangul Syllables", 0xAC00, 0xD7AF},
    {"Private Use Area", 0xE000, 0xF8FF},
    {"Alphabetic Presentation Forms", 0xFB00, 0xFB4F},
    {"Arabic Presentation Forms-B", 0xFE70, 0xFEFF},
    {"Halfwidth and Fullwidth Forms", 0xFF00, 0xFFEF},
    {"Specials", 0xFFF0, 0xFFFF},
    {"Miscellaneous Symbols and Pictographs", 0x1F300, 0x1F5FF},
    {"Emoticons", 0x1F600, 0x1F64F},
    {"Transport and Map Symbols", 0x1F680, 0x1F6FF},
}};

}  // namespace

// The view points at a constant that lasts as long as the program, so callers may keep it and need
// not free anything. A new block must go in at its place by first code point to keep the promised
// order.
std::span<const UnicodeBlock> UnicodeBlocks() {
  return kBlocks;
}

}  // namespace bitquill
