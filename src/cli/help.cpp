/*
 * Holds the help of the twelve verbs as constant texts and builds two outputs from them: the help
 * of one verb, and a man page of all. Both run a verb's text through Expanded, which cuts it into
 * lines, fills in the format names from the kExportFormats rows and rewraps lines grown too long;
 * the synopsis is used as typed. ManPage escapes the text for troff only after that, so widths are
 * measured as the reader sees them. Nothing here prints or keeps state: the callers get strings.
 */
#include "cli/help.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "formats/exportformats.h"

namespace bitquill::cli {
namespace {

// One entry of kVerbs. The views point into string literals, which live for the whole run, so
// nothing has to own the text. The array's size is written out: one entry more without raising the
// 12 fails to build, while a size larger than the list leaves blank entries that ManPage would
// print as empty sections.
struct VerbHelpText {
  std::string_view verb;
  // Printed without Expanded, so braces here would stay as typed and long lines have to be broken
  // by hand, as the export entry does with a four-space indent.
  std::string_view synopsis;
  // Passes through Expanded, so it may hold placeholders in braces. Lines within the limit are not
  // rewrapped, which leaves the hand-set columns and the scan diagrams as they are.
  std::string_view text;
};

// Each verb's usage and what every option does, with its default. The man
// page is made from the same texts.
constexpr std::array<VerbHelpText, 12> kVerbs = {{
    {"new", "bitquill-cli new [--size WxH] [--name NAME] [-o OUT.bqd]",
     "Makes a blank font: white background, black ink, range 0..255, named \"New\".\n"
     "  --size WxH   the cell, 1..128 pixels each way (default 8x16)\n"
     "  --name NAME  the font's name, as typed (also on convert, capture, import)\n"
     "  -o OUT.bqd   the document to write (default: standard output)\n"},
    {"info", "bitquill-cli info FILE.bqd",
     "Prints a document's version, cell, range, name, pitch and colours.\n"},
    {"convert", "bitquill-cli convert FILE.bqd [--name NAME] [--chars LIST] [-o OUT.bqd]",
     "Reads a document of any version and writes it as version 3.\n"
     "  --chars LIST     splits: the listed characters' slots alone, the others\n"
     "                   blank (also --text, --text-file); pages left empty go\n"
     "  -o OUT.bqd       the document to write (default: standard output)\n"},
    {"export",
     "bitquill-cli export FILE.bqd --format F [--scan S] [--unit 1|2|4] [--bpp 1|2|4|8]\n"
     "    [--range A-B] [--header] [--width-table] [--offset-table] [--width-prefix]\n"
     "    [--variable] [--line-units] [--pad-first] [--compress] [--hmap | --vmap] [--reverse]\n"
     "    [--codepage latin1|default|parallax|N] [--symbol IDENT] [--label NAME] [-o OUT]\n"
     "    [--chars LIST | --text TEXT | --text-file FILE] [--page N]\n"
     "bitquill-cli export FILE.bqd --preset hires|xml|rom [--page N] [-o OUT]",
     "Exports the font as data for firmware, or as a bitmap font file.\n"
     "  --format F       the format written:\n"
     "{formats}\n"
     "  --preset P       hires (Propeller hi-res text), xml (XML font text),\n"
     "                   rom (Propeller ROM font data file)\n"
     "  --scan S         the order the pixels are packed in (default tl-h)\n"
     "  --unit 1|2|4     bytes in one data unit (default 1)\n"
     "  --bpp 1|2|4|8    bits per pixel (default 1): each pixel's grey level between\n"
     "                   the background (0) and the foreground (2^bpp - 1); at 1 the\n"
     "                   foreground colour exactly is 1, anything else 0. The presets\n"
     "                   and the font files stay 1 bit, except {lvgl}\n"
     "  --range A-B      the characters exported (default: the font's range); codes\n"
     "                   are decimal, 0x hex or a quoted character: 0x20-0x7E, 'A'-'Z'\n"
     "  --header         the 12-byte description header first\n"
     "  --width-table    a table of the 256 character widths\n"
     "  --offset-table   each character's width and data offset before the data\n"
     "  --width-prefix   each character's width at the start of its data\n"
     "  --variable       each character only as wide as its width\n"
     "  --line-units     each scan line (a row for -h scans, a column for -v scans)\n"
     "                   starts a new unit, the rest of its last unit zero\n"
     "  --pad-first      those zero bits come before the line's pixels, so a 12-bit\n"
     "                   column sits in the low 12 bits of its word\n"
     "  --compress       glyphs run-length coded as LVGL decodes them. For {lvgl}\n"
     "  --vmap           columns of vertical bytes, the top row in the least\n"
     "                   significant bit (default --hmap: rows of horizontal bytes,\n"
     "                   the left column in the most significant). For {mapping}\n"
     "  --reverse        the other bit order: --hmap's left column in the least\n"
     "                   significant bit, --vmap's top row in the most. For {mapping}\n"
     "  --codepage CP    the characters' Unicode code points through a code page\n"
     "                   (default: the slot numbers, ISO8859-1); LVGL fonts leave\n"
     "                   out the slots that have no character of their own and\n"
     "                   count them on stderr. For {codePage}\n"
     "  --chars LIST     only the slots holding these characters (the list as\n"
     "                   capture takes it; --text and --text-file: the characters\n"
     "                   a text uses); gfx keeps its code range with blank entries\n"
     "                   between; not with --range. For {fontFile}\n"
     "  --page N         the page of 256 slots written (default 1; --range within\n"
     "                   it), by the data formats, the presets and the font files\n"
     "                   that write one page; these write every page: {everyPage}\n"
     "  --symbol IDENT   the C name of the data (default: the font's name and\n"
     "                   height, as in Sample16px). For {symbol}\n"
     "  --label NAME     Spin: start with a DAT line and the label NAME; assembly:\n"
     "                   start with NAME: (default: none). For {label}\n"
     "  -o OUT           the file to write (default: standard output)\n"
     "\n"
     "Scan orders. The first unit starts at the corner named first and runs the\n"
     "way named second; the first pixel scanned is the unit's most significant\n"
     "bit. For a 4 x 3 cell, the order in which the pixels are taken:\n"
     "\n"
     "  tl-h  1  2  3  4    tl-v  1  4  7 10    tr-h  4  3  2  1    tr-v 10  7  4  1\n"
     "        5  6  7  8          2  5  8 11          8  7  6  5         11  8  5  2\n"
     "        9 10 11 12          3  6  9 12         12 11 10  9         12  9  6  3\n"
     "\n"
     "  bl-h  9 10 11 12    bl-v  3  6  9 12    br-h 12 11 10  9    br-v 12  9  6  3\n"
     "        5  6  7  8          2  5  8 11          8  7  6  5         11  8  5  2\n"
     "        1  2  3  4          1  4  7 10          4  3  2  1         10  7  4  1\n"
     "\n"
     "  col-pages      the layout of page-addressed displays (SSD1306, SH1106,\n"
     "  col-pages-msb  ST7565, PCD8544, KS0108): each 8-row page from the top, in\n"
     "                 it a byte per column from the left, the top row in bit 0\n"
     "                 (col-pages-msb: bit 7), the last page's missing rows zero;\n"
     "                 with --unit 1 and --bpp 1, without --line-units and --pad-first\n"
     "\n"
     "Units: 1 is a byte, 2 a 16-bit word, 4 a 32-bit long; a character's bits\n"
     "fill whole units, the last one padded with zero bits.\n"
     "Propeller binary text writes each unit as %digits, which Spin reads as binary.\n"
     "\n"
     "LVGL. The C font (lvgl) defines `const lv_font_t IDENT` for LVGL 8 and 9;\n"
     "declare it with LV_FONT_DECLARE(IDENT). Its file stops the build with an\n"
     "#error unless lv_conf.h sets LV_USE_FONT_COMPRESSED 1 for a compressed font,\n"
     "and LV_FONT_FMT_TXT_LARGE 1 for a font whose bitmap passes 1 MiB. The binary\n"
     "font (lvgl-bin) loads with lv_binfont_create() in LVGL 9, lv_font_load() in 8;\n"
     "past 1 MiB it too needs LV_FONT_FMT_TXT_LARGE 1, which stderr then says.\n"
     "\n"
     "What a format cannot hold is said on stderr: ink right of a glyph's width\n"
     "with --variable, a variable font's advances in PSF, arrays avr-gcc refuses\n"
     "(32 KiB and more) in gfx and c.\n"},
    {"import",
     "bitquill-cli import hires|xml|rgb|sheet INPUT [--into FILE.bqd] -o OUT.bqd\n"
     "bitquill-cli import bdf|pcf|psf|gfx|lvgl|lvgl-bin|u8g2|vlw INPUT [--codepage "
     "latin1|default|parallax|N]\n"
     "    [--chars LIST | --text TEXT | --text-file FILE] [--symbol NAME] -o OUT.bqd\n"
     "bitquill-cli import table INPUT --format F --size WxH [--scan S] [--unit 1|2|4]\n"
     "    [--bpp 1|2|4|8] [--line-units] [--pad-first] [--width-table] [--offset-table]\n"
     "    [--width-prefix] [--variable] [--header] [--first CODE] [--count N] [--skip K]\n"
     "    [--into FILE.bqd] -o OUT.bqd",
     "Reads a font from a text, an image or a bitmap font file.\n"
     "  hires, xml, rgb  the import window's three text readers\n"
     "  sheet            a BMP or PNG sheet of 32 x 8 cells\n"
     "  bdf, pcf, psf    a bitmap font file, optionally gzip-compressed\n"
     "  gfx              an Adafruit GFX font header (fontconvert's, Adafruit's Fonts/)\n"
     "  lvgl             an LVGL font's C source (lv_font_conv's, LVGL's built-in fonts)\n"
     "  lvgl-bin         an LVGL binary font (lv_font_conv --format bin)\n"
     "  u8g2             a u8g2 font: the C array u8g2's converter writes, or its bytes\n"
     "  vlw              a TFT_eSPI smooth font: a .vlw file, or its bytes as a C array\n"
     "  table            glyph data in a source file or a binary file, laid out as\n"
     "                   export writes it; the layout options have export's names,\n"
     "                   defaults and meanings (see bitquill-cli help export)\n"
     "  --format F       table: how the file is read: propeller-hex, propeller-binary\n"
     "                   (Spin), c or c-text (C: arrays, and the C Text lines),\n"
     "                   asm8088 (assembly), binary (raw bytes)\n"
     "  --size WxH       table: the cell (default: the --into font's, or the header's)\n"
     "  --header         table: read the 12-byte header for range, cell, unit and flags\n"
     "  --first CODE     table: the code of the first glyph (default 0)\n"
     "  --count N        table: glyphs to read (default: as many as the data fills)\n"
     "  --skip K         table: numbers (bytes of a binary file) to skip first (default 0)\n"
     "  --into FILE.bqd  the document the text readers and table start from (default:\n"
     "                   a new font; a table's glyphs alone then make the range)\n"
     "  --codepage CP    how a Unicode font reaches the 256 slots (default latin1):\n"
     "                   latin1 (byte n = U+n), default (the locale's code page),\n"
     "                   parallax (the Propeller's characters) or a code page number\n"
     "  --symbol NAME    gfx, lvgl, u8g2: the font of that name, of a file of several\n"
     "                   (default: the first; the others are named)\n"
     "  --chars LIST     bdf, pcf, psf, gfx: the glyphs of these characters alone, in the\n"
     "                   slots capture --chars gives them (also --text, --text-file)\n"
     "  -o OUT.bqd       the document to write\n"},
    {"sheet", "bitquill-cli sheet FILE.bqd -o OUT.png|OUT.bmp",
     "Writes the font as a sheet image of 32 x 8 cells, BMP or PNG by the extension.\n"},
    {"capture",
     "bitquill-cli capture [--into FILE.bqd] -o OUT.bqd [--face NAME | --font-file PATH]\n"
     "    [--height PX | --points PT] [--quality TEXT] [--weight W] [--italic]\n"
     "    [--underline] [--strikeout] [--variable] [--codepage default|parallax|N]\n"
     "    [--range A-B] [--size WxH|auto | --keep-size] [--name NAME]\n"
     "    [--chars LIST | --text TEXT | --text-file FILE]\n"
     "bitquill-cli capture ... --format F [export's layout options] -o OUT",
     "Draws an installed font (or a font file) into the font's cells.\n"
     "  --face NAME      an installed family (bitquill-cli fonts lists them); a name\n"
     "                   that is none is refused (default Courier New, or the face\n"
     "                   fontconfig draws it with)\n"
     "  --font-file PATH a font file FreeType opens (TTF, OTF, PCF, BDF), without\n"
     "                   fontconfig and without fallback faces\n"
     "  --height PX      the height the face is drawn at: its ascent plus descent, as\n"
     "                   a Windows font height (default 16)\n"
     "  --points PT      the em height in points instead, at 96 dots per inch (9 pt\n"
     "                   is 12 pixels per em); 1 to 128, decimals allowed (13.2)\n"
     "  --quality TEXT   Antialiased, ClearType, Default, Draft, Non-Antialiased\n"
     "                   (default), Proof; any case\n"
     "  --weight W       0 to 900 in steps of 100, a name (thin, bold, extra-bold ...)\n"
     "                   or the list text \"700 - Bold\" (default \"500 - Medium\")\n"
     "  --italic, --underline, --strikeout   the effects (default off)\n"
     "  --variable       each character's width its advance (default: the cell)\n"
     "  --codepage CP    which character each code draws (default: the locale's)\n"
     "  --range A-B      the codes drawn (default 0-255); decimal, 0x hex or 'c'\n"
     "  --size WxH       the cell to make\n"
     "  --size auto      the smallest cell that holds every glyph of the range whole:\n"
     "                   the glyphs' origin moves right by the largest overhang to its\n"
     "                   left, and the height grows to hold ink above or below the\n"
     "                   face's own; the default into a new font\n"
     "  --keep-size      keep the cell as it is (the default with --into)\n"
     "  --into FILE.bqd  the document to draw into (default: a new font)\n"
     "  --chars LIST     draw exactly these characters: code points and ranges in\n"
     "                   decimal, 0x hex, U+XXXX or a quoted character, separated\n"
     "                   by commas (0x20-0x7E,'\u00b0','\u20ac'); one below 256 takes\n"
     "                   its own slot, the others the free slots from 128 up in list\n"
     "                   order, named on stderr (\u20ac \u2192 128); into a new font the\n"
     "                   other slots hold no character\n"
     "  --text TEXT, --text-file FILE\n"
     "                   the characters a text uses (UTF-8), each once\n"
     "  --format F       write the captured characters as that export, not as a\n"
     "                   document: one step from a face to firmware. It takes\n"
     "                   export's --scan, --unit, --bpp, --header, --width-table,\n"
     "                   --offset-table, --width-prefix, --line-units, --pad-first,\n"
     "                   --compress, --hmap, --vmap, --reverse, --symbol and --label\n"
     "                   (see bitquill-cli help export); --variable also makes the\n"
     "                   data formats' glyphs as wide as their advances; no --preset\n"
     "Glyphs that lose ink at the cell's edge are named on stderr.\n"},
    {"chars", "bitquill-cli chars FILE.bqd [--set LIST | --codepage CP] [--range A-B] [-o OUT.bqd]",
     "Lists the character each slot holds (\"176 U+00B0 \u00b0\"), or sets them.\n"
     "  --set LIST       the slots of the range take the list's characters in order\n"
     "                   (the list as capture --chars takes it, as many characters\n"
     "                   as slots); a character another slot holds is refused\n"
     "  --codepage CP    the slots of the range take the code page's characters:\n"
     "                   latin1, default, parallax or a code page number\n"
     "  --range A-B      the slots listed or set (default: all 256 listed, the\n"
     "                   font's range set)\n"
     "  -o OUT.bqd       the document to write (default: standard output)\n"},
    {"merge", "bitquill-cli merge FIRST.bqd OTHER.bqd... [--replace] [-o OUT.bqd]",
     "Adds the characters of each further font to the first (the cells alike):\n"
     "icons beside text. A character the first font has with ink keeps its glyph\n"
     "(--replace: the other's); the others take their own slot below 256 when it\n"
     "is free, else a free slot of a later page, then new pages. Their glyphs\n"
     "stand on the first font's baseline and origin, in its colours (ink that\n"
     "falls outside is named); the pitch is variable if either font's is.\n"
     "  -o OUT.bqd       the document to write (default: standard output)\n"},
    {"pages", "bitquill-cli pages FILE.bqd",
     "Lists the pages of 256 slots, one line a page: its number, its lowest and\n"
     "highest character and how many characters it holds (\"2 U+0400..U+04FF 256\").\n"},
    {"fonts", "bitquill-cli fonts",
     "Lists the installed font families, one per line: the names --face takes.\n"},
    {"transform",
     "bitquill-cli transform FILE.bqd OP [OP OPTIONS] [--range A-B] [--page N | --all-pages |\n"
     "    --chars LIST | --text TEXT | --text-file FILE] [-o OUT.bqd]",
     "Applies one operation to the glyphs of a range (default: the page's range)\n"
     "and says how many changed and how many lost ink at the cell's edge.\n"
     "  flip-h, flip-v   mirror left to right, top to bottom\n"
     "  rotate-180       turn half round\n"
     "  invert           ink becomes background and background ink; a grey level\n"
     "                   k of n becomes n - k\n"
     "                   (these four act within a glyph's width under variable pitch)\n"
     "  shift --by DX,DY [--wrap]\n"
     "                   move DX pixels right and DY down; --wrap brings what leaves\n"
     "                   one edge in at the other, else it is lost\n"
     "  bold             each ink pixel also inks the pixel to its right\n"
     "  italic [--slant N]\n"
     "                   each row moves right one pixel per N rows below it to the\n"
     "                   cell's bottom (N 2 to 8, default 4)\n"
     "  outline          the background pixels touching ink (also corner to corner)\n"
     "                   become ink, the old ink background\n"
     "  scale-2          twice as large from the top-left corner, ink past the\n"
     "                   cell is lost\n"
     "  scale-half       half as large: every second pixel of every second row\n"
     "  fit-widths [--spacing N]\n"
     "                   variable pitch; each width the rightmost ink column plus 1\n"
     "                   plus N (default 1), at most the cell; blank glyphs keep theirs\n"
     "  resize WxH [--anchor A]\n"
     "                   a new cell for all 256 glyphs, which keep their place against\n"
     "                   the anchor: top-left (default, as the font settings resize),\n"
     "                   top, top-right, left, center, right, bottom-left, bottom,\n"
     "                   bottom-right; the baseline moves with the glyphs, a width\n"
     "                   narrower than the cell with the glyph's right edge\n"
     "  --range A-B      the codes changed (not for resize)\n"
     "  --page N         the page whose range or --range is changed (default 1)\n"
     "  --all-pages      every slot of every page\n"
     "  --chars, --text, --text-file\n"
     "                   the slots of the listed characters, on whatever page\n"
     "  -o OUT.bqd       the document to write (default: standard output)\n"},
}};

// The help texts name the export formats from their rows: "{formats}" is a
// line for each format (its --format names and what it is), "{FACT}" the
// names of the formats that have the fact (as "lvgl and lvgl-bin"). A line
// that grows past 80 columns is wrapped at its own indent.
using FormatFact = bool ExportFormatRow::*;
// The first half is the word written between braces in the texts, the second the member that picks
// the formats. A new placeholder needs an entry here, as an unlisted one would be printed with its
// braces. {formats} is absent because it stands for whole lines, which Expanded handles
// separately.
constexpr std::array<std::pair<std::string_view, FormatFact>, 7> kFormatFacts = {{
    {"fontFile", &ExportFormatRow::fontFile},
    {"lvgl", &ExportFormatRow::lvgl},
    {"codePage", &ExportFormatRow::codePage},
    {"symbol", &ExportFormatRow::symbol},
    {"label", &ExportFormatRow::label},
    {"everyPage", &ExportFormatRow::everyPage},
    {"mapping", &ExportFormatRow::mapping},
}};
// The longest line Wrapped leaves alone, newline not counted: 80 bytes stay whole, 81 are broken
// if a space allows.
constexpr std::size_t kHelpColumns = 80;
// Counted from 0: in the export text "  --format F" takes 12 characters and 7 spaces follow, so
// its description starts at 19. An option line that wraps carries on there, under its own
// description.
constexpr std::size_t kDescriptionColumn = 19;

// Builds the block that replaces {formats} in the order of kExportFormats, so a format added to
// that table shows up in the help and the man page with no edit here.
std::string FormatLines() {
  std::string lines;
  for (const ExportFormatRow& row : kExportFormats) {
    // The alias joins the name before the padding, so both share the name column. A text of 1
    // character gets 17 spaces, one of 16 gets 2 and one of 17 gets 1, all ending at 18. One of 20
    // ends at 21, which moves that row's help right by 3 but keeps it apart from the name.
    std::string names(row.cliName);
    if (!row.cliAlias.empty()) {
      names += ", " + std::string(row.cliAlias);
    }
    // The name column is 18 wide, with at least one space after a name.
    names.append(names.size() < 17 ? 18 - names.size() : 1, ' ');
    // These lines bypass both Wrapped and the fact names, so a row's help has to fit its line as
    // it stands. The newline is part of the block, since Expanded adds none after it.
    lines += "                     " + names + std::string(row.help) + "\n";
  }
  return lines;
}

// Breaks a line at spaces until what is left fits, and starts the later pieces at the indent. An
// option line needs the fixed column, because its first non-blank is the option itself. Take 100
// characters with indent 19 and the last fitting space at 78: the first piece is 78 long, and the
// rest is 19 blanks plus 21 characters, 40 in all. The result ends without a newline.
std::string Wrapped(const std::string& line) {
  // An option's line goes on in its description's column.
  const std::size_t indent =
      line.starts_with("  -") ? kDescriptionColumn : line.find_first_not_of(' ');
  std::string out;
  std::string rest = line;
  // Sizes are in bytes, so a character such as the euro sign, three bytes in UTF-8, can make a
  // line wrap a little early. An empty line never enters the loop, so its indent of npos is not
  // used.
  while (rest.size() > kHelpColumns) {
    // rfind looks at position 80 too: a space there ends a piece of exactly 80 characters.
    const std::size_t cut = rest.rfind(' ', kHelpColumns);
    // A space at or before the indent is no place to break: the indent is put back in front of the
    // rest, which might then not get shorter, and the loop might not end. So a word too long for
    // the line sticks out. Past this test a round shortens the rest by at least 2 characters.
    if (cut == std::string::npos || cut <= indent) {
      break;
    }
    out += rest.substr(0, cut) + "\n";
    // The + 1 drops the space that the line break replaces.
    rest = std::string(indent, ' ') + rest.substr(cut + 1);
  }
  return out + rest;
}

// Works line by line, because the {formats} test and the wrapping both need whole lines. The view
// shrinks from the front until it is empty, and the result ends with a newline even if the text's
// last line has none.
std::string Expanded(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    // find gives npos on a last line without a newline; min turns that into the rest of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string line(text.substr(0, end));
    // Skips the newline as well. On a last line without one, end + 1 is one past the size, and
    // remove_prefix must not go beyond the view, hence the min.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Matches only a line that holds nothing else, so the placeholder takes no indent in the text;
    // FormatLines brings its own.
    if (line == "{formats}") {
      out += FormatLines();
      continue;
    }
    for (const auto& [name, fact] : kFormatFacts) {
      std::string token = "{";
      token.append(name).push_back('}');
      // Searches from the start of the line after each replacement, so a placeholder used twice is
      // filled twice. The loop ends only if the names put in do not contain the token themselves.
      for (std::size_t at = line.find(token); at != std::string::npos; at = line.find(token)) {
        // The lists change the length: "{lvgl}" is 6 characters and "lvgl and lvgl-bin" 17, so
        // such a line grows by 11.
        line.replace(at, token.size(), FormatNamesWhere(fact, true));
      }
    }
    // Wrapping comes after all the replacements, since the width is final only then.
    out += Wrapped(line) + "\n";
  }
  return out;
}

}  // namespace

// Scans the table for an exact, case-sensitive match. The text returned ends with a newline, so it
// can be printed as it is. For a word that is no verb the optional is empty, and the caller
// chooses what to say.
std::optional<std::string> VerbHelp(std::string_view verb) {
  for (const VerbHelpText& help : kVerbs) {
    if (help.verb == verb) {
      return "Usage: " + std::string(help.synopsis) + "\n\n" + Expanded(help.text);
    }
  }
  return std::nullopt;
}

// Joins fixed troff source with a section per verb, in the order of kVerbs. Only the synopses and
// texts go through escape; the headings and the description are typed as troff already, and
// escaping them would turn hyphens and font changes written with a backslash into plain text.
std::string ManPage() {
  // Hyphens and backslashes as troff wants them; the texts as they are.
  const auto escape = [](std::string_view text) {
    std::string out;
    // Starts true because the first character of a text also opens a line.
    bool lineStart = true;
    for (const char c : text) {
      if (lineStart && (c == '.' || c == '\'')) {
        // troff takes a line that begins with a dot or an apostrophe as a request, even between
        // .nf and .fi, and the text would be lost. The zero-width \& in front stops that; the
        // character itself is still added below.
        out += "\\&";
      }
      if (c == '\\') {
        out += "\\e";
      } else if (c == '-') {
        // \- prints a minus sign, where a plain hyphen may come out as a typographic one that
        // fails when an option is copied from the page.
        out += "\\-";
      } else {
        out += c;
      }
      // Updated after the character is added, so it speaks of the next one: "-o", newline, ".x"
      // becomes "\-o", newline, "\&.x".
      lineStart = c == '\n';
    }
    return out;
  };
  std::string page =
      ".TH BITQUILL-CLI 1 \"\" \"Bitquill\" \"User Commands\"\n"
      ".SH NAME\nbitquill\\-cli \\- bitmap fonts for microcontroller displays, from build scripts\n"
      ".SH SYNOPSIS\n.B bitquill\\-cli\n.I verb\n[\n.I options\n]\n"
      ".SH DESCRIPTION\nThe document, export, import and capture engines of the Bitquill "
      "editor. Each verb reads and writes files; without\n.B \\-o\nits result goes to standard "
      "output.\n"
      "\\fBbitquill\\-cli help\\fP \\fIverb\\fP and \\fBbitquill\\-cli\\fP \\fIverb\\fP "
      "\\fB\\-\\-help\\fP print what follows for one verb.\n";
  for (const VerbHelpText& help : kVerbs) {
    // .nf keeps line breaks and columns as typed, and .fi turns filling back on for what follows.
    // Requests count only at the start of a line, and .fi stands there because Expanded ends with
    // a newline. escape goes on last, so that the wrapping does not count the added backslashes.
    page += ".SS " + std::string(help.verb) + "\n.nf\n" + escape(help.synopsis) + "\n\n" +
            escape(Expanded(help.text)) + ".fi\n";
  }
  // The exit statuses are plain text here, not taken from kExitOk, kExitFailure and kExitUsage, so
  // a change to those has to be repeated in this text.
  page +=
      ".SH EXIT STATUS\n0 success, 1 a failure (its message on standard error), 2 wrong usage.\n"
      ".SH SEE ALSO\n.BR bitquill (1)\n";
  return page;
}

}  // namespace bitquill::cli
