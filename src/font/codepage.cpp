#include "font/codepage.h"

#include <iconv.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace bitquill {
namespace {

// Fills the table in two passes: a rule for the whole range first, then the exceptions written
// over it. The order matters, because the rule also gives the exceptions a value: code 0x02 is
// first 0xF002 and then becomes 0x2190.
constexpr std::array<char16_t, 256> MakeParallaxCodePage() {
  std::array<char16_t, 256> table{};
  for (int code = 0; code < 256; ++code) {
    const bool same = (code >= 0x20 && code <= 0x7E) || code == 0xA1 || code == 0xA3 ||
                      code == 0xA5 || (code >= 0xB0 && code <= 0xB3) || code == 0xB5 ||
                      code == 0xB9 || (code >= 0xBF && code <= 0xFE);
    // A code that keeps its ASCII or Latin-1 meaning maps to itself, 0x41 to U+0041; another goes
    // to the private-use area at the same offset, 0x7F to U+F07F. Code 0 thus becomes U+F000 and
    // is not empty in this mode.
    table[code] = static_cast<char16_t>(same ? code : 0xF000 + code);
  }
  // The Propeller's own characters.
  const std::pair<int, char16_t> special[] = {
      {0x02, 0x2190}, {0x03, 0x2192}, {0x04, 0x2191}, {0x05, 0x2193}, {0x06, 0x25C0},
      {0x07, 0x25B6}, {0x0E, 0x2023}, {0x0F, 0x2022}, {0x10, 0x0394}, {0x11, 0x03C0},
      {0x12, 0x03A3}, {0x13, 0x03A9}, {0x14, 0x2248}, {0x15, 0x221A}, {0xA4, 0x20AC},
      {0xFF, 0x221E}, {0x90, 0x2500}, {0x91, 0x2502}, {0x92, 0x253C}, {0x93, 0x254B},
      {0x94, 0x2524}, {0x95, 0x251C}, {0x96, 0x2534}, {0x97, 0x252C}, {0x98, 0x252B},
      {0x99, 0x2523}, {0x9A, 0x253B}, {0x9B, 0x2533}, {0x9C, 0x2518}, {0x9D, 0x2514},
      {0x9E, 0x2510}, {0x9F, 0x250C},
  };
  for (const auto& [code, character] : special) {
    table[code] = character;
  }
  return table;
}

// The ANSI code page Windows uses for a locale's language (and, for Chinese, country).
int AnsiCodePageOfLocale(std::string_view locale) {
  // The language ends at the country, encoding or modifier: "de_DE.UTF-8" gives "de". With none of
  // these, as in "C", find_first_of returns npos and the whole name is kept. The comparison below
  // is exact and case-sensitive.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  const auto is = [language](std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      if (language == name) {
        return true;
      }
    }
    return false;
  };
  if (is({"cs", "pl", "hu", "hr", "sk", "sl", "ro", "sq", "bs"}))
    return 1250;
  if (is({"ru", "uk", "be", "bg", "sr", "mk", "kk", "ky", "tt", "mn"}))
    return 1251;
  if (is({"el"}))
    return 1253;
  if (is({"tr", "az"}))
    return 1254;
  if (is({"he", "yi"}))
    return 1255;
  if (is({"ar", "fa", "ur"}))
    return 1256;
  if (is({"lt", "lv", "et"}))
    return 1257;
  if (is({"vi"}))
    return 1258;
  if (is({"th"}))
    return 874;
  if (is({"ja"}))
    return 932;
  if (is({"ko"}))
    return 949;
  // Chinese needs the country as well, so this searches the full locale rather than the language:
  // zh_TW, zh_HK and zh_MO give 950, while zh_CN or a bare "zh" gives 936.
  if (is({"zh"})) {
    const bool traditional = locale.find("_TW") != std::string_view::npos ||
                             locale.find("_HK") != std::string_view::npos ||
                             locale.find("_MO") != std::string_view::npos;
    return traditional ? 950 : 936;
  }
  return 1252;  // Western locales, C and POSIX
}

// Windows-1252, the page of Western locales, built in: capturing with it then
// loads no conversion module. Bytes 0x80-0x9F differ from Latin-1; the five
// bytes the page leaves undefined hold 0 here.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Starts at code 1 so that code 0 keeps an empty text, as on the iconv path. Byte 0x80 gives
// U+20AC from the table; 0x81 finds 0 there and falls back to U+0081; 0x41 lies outside the table
// and gives U+0041.
CodeTexts Windows1252Texts() {
  CodeTexts texts;
  for (int code = 1; code < 256; ++code) {
    const char16_t high = code >= 0x80 && code < 0xA0 ? kWindows1252High[code - 0x80] : 0;
    // A byte the code page leaves undefined draws the character of the same number.
    texts[code] = std::u16string(1, high != 0 ? high : static_cast<char16_t>(code));
  }
  return texts;
}

// The iconv name of a Windows code page, or nothing for the ones iconv cannot convert.
std::string IconvName(int codePage) {
  if (codePage == 10000) {
    return "MACINTOSH";
  }
  return "CP" + std::to_string(codePage);
}

// The code page a mode and number stand for: 0 and 3 name the ANSI code
// page of the user, as on Windows; 1 the OEM page of Western locales, 2 the
// Macintosh page.
int ResolvedCodePage(CodePageMode mode, int codePage) {
  if (mode == CodePageMode::kDefault || codePage == 0 || codePage == 3) {
    return LocaleAnsiCodePage();
  }
  return codePage == 1 ? 850 : codePage == 2 ? 10000 : codePage;
}

}  // namespace

// Const at namespace scope would be internal to this file; the extern declaration in the header
// gives the table external linkage.
const std::array<char16_t, 256> kParallaxCodePage = MakeParallaxCodePage();

int LocaleAnsiCodePage() {
  // The order is the POSIX precedence of these variables. An empty value counts as unset, but the
  // first non-empty one decides, even when its language is not in the lists and yields 1252.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      return AnsiCodePageOfLocale(value);
    }
  }
  return 1252;
}

Result<CodeTexts> BuildCodeTexts(CodePageMode mode, int codePage) {
  CodeTexts texts;
  if (mode == CodePageMode::kParallax) {
    for (int code = 0; code < 256; ++code) {
      texts[code] = std::u16string(1, kParallaxCodePage[code]);
    }
    return texts;
  }
  const int page = ResolvedCodePage(mode, codePage);
  if (page == 1252) {
    return Windows1252Texts();
  }
  iconv_t converter = iconv_open("UTF-16LE", IconvName(page).c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return Error{"Code page " + std::to_string(page) + " cannot be converted."};
  }
  for (int code = 1; code < 256; ++code) {
    char in[1] = {static_cast<char>(code)};
    char out[16];
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh state for each byte
    const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    if (result == static_cast<std::size_t>(-1)) {
      // A lead byte of a multi-byte code page draws the default character;
      // a byte the code page leaves undefined the character of the same number.
      texts[code] = std::u16string(1, errno == EINVAL ? u'?' : static_cast<char16_t>(code));
      continue;
    }
    const std::size_t units = (sizeof out - outLeft) / 2;
    std::u16string text(units, u'\0');
    for (std::size_t i = 0; i < units; ++i) {
      text[i] = static_cast<char16_t>(static_cast<unsigned char>(out[2 * i]) |
                                      static_cast<unsigned char>(out[2 * i + 1]) << 8);
    }
    texts[code] = text;
  }
  iconv_close(converter);
  return texts;
}

// Keywords are tried before the number. Whether a numbered page exists is not checked here; that
// shows when BuildCodeTexts opens the converter.
std::optional<FontCodePage> ParseFontCodePage(std::string_view text) {
  text = text.substr(0, text.find(" ("));  // a caption's name
  if (text == "latin1") {
    return FontCodePage{FontCodePage::Kind::kLatin1, 0};
  }
  if (text == "default") {
    return FontCodePage{FontCodePage::Kind::kDefault, 0};
  }
  if (text == "parallax") {
    return FontCodePage{FontCodePage::Kind::kParallax, 0};
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "1252x" is refused, as is a number too large for int.
  // from_chars accepts a minus sign, hence the separate test for negative values.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || number < 0) {
    return std::nullopt;
  }
  return FontCodePage{FontCodePage::Kind::kSpecific, number};
}

// Names and keywords must stay in step with ParseFontCodePage, or a written name can no longer be
// read back.
std::string FontCodePageName(const FontCodePage& codePage) {
  switch (codePage.kind) {
    case FontCodePage::Kind::kLatin1:
      return "latin1";
    case FontCodePage::Kind::kDefault:
      return "default";
    case FontCodePage::Kind::kParallax:
      return "parallax";
    case FontCodePage::Kind::kSpecific:
      break;
  }
  return std::to_string(codePage.number);
}

// Whatever is added in brackets must follow " (", the point where ParseFontCodePage cuts the
// caption.
std::string FontCodePageCaption(const FontCodePage& codePage) {
  switch (codePage.kind) {
    case FontCodePage::Kind::kLatin1:
      return "latin1 (ISO-8859-1)";
    case FontCodePage::Kind::kDefault:
      return "default (the locale's code page)";
    case FontCodePage::Kind::kParallax:
      return "parallax (the Propeller ROM's characters)";
    case FontCodePage::Kind::kSpecific:
      break;
  }
  return FontCodePageName(codePage);
}

namespace {

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// iconv's name of a charset, or nothing for one it is not known by.
std::optional<std::string> IconvNameOf(const Charset& charset) {
  const std::string registry = Upper(charset.registry);
  const std::string encoding = Upper(charset.encoding);
  if (registry == "ISO8859") {
    return "ISO-8859-" + encoding;
  }
  if (registry == "KOI8" && (encoding == "R" || encoding == "U")) {
    return "KOI8-" + encoding;
  }
  if (registry == "MICROSOFT" && encoding.starts_with("CP")) {
    return encoding;
  }
  return std::nullopt;
}

// One character's bytes through iconv (to UTF-32LE), from a fresh state;
// none for bytes that are not one whole character.
char32_t ConvertOne(iconv_t converter, const char* bytes, std::size_t count) {
  char in[4] = {};
  std::copy(bytes, bytes + count, in);
  unsigned char out[8];
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = count;
  std::size_t outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
      sizeof out - outLeft != 4) {
    return kNoCharacter;
  }
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                               static_cast<std::uint32_t>(out[3]) << 24);
}

// Each byte through iconv alone: a byte the charset leaves undefined (or
// that only starts a character) stands for none.
std::optional<SlotCharacters> ConvertBytes(const std::string& iconvName) {
  iconv_t converter = iconv_open("UTF-32LE", iconvName.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return std::nullopt;
  }
  SlotCharacters characters{};
  for (int code = 0; code < 256; ++code) {
    const char in[1] = {static_cast<char>(code)};
    characters[code] = ConvertOne(converter, in, 1);
  }
  iconv_close(converter);
  return characters;
}

}  // namespace

const std::vector<Charset>& KnownCharsets() {
  static const std::vector<Charset> charsets = [] {
    std::vector<Charset> list;
    for (int part = 1; part <= 16; ++part) {
      if (part != 12) {  // ISO 8859-12 was never published
        list.push_back({"ISO8859", std::to_string(part)});
      }
    }
    list.push_back({"KOI8", "R"});
    list.push_back({"KOI8", "U"});
    for (int page = 1250; page <= 1258; ++page) {
      list.push_back({"MICROSOFT", "CP" + std::to_string(page)});
    }
    return list;
  }();
  return charsets;
}

std::optional<SlotCharacters> CharsetCharacters(const Charset& charset) {
  if (Upper(charset.registry) == "ISO8859" && charset.encoding == "1") {
    return Latin1Characters();
  }
  const std::optional<std::string> name = IconvNameOf(charset);
  return name ? ConvertBytes(*name) : std::nullopt;
}

namespace {

// A charset of two-byte codes and how iconv reads them.
struct TwoByteCharset {
  const char* registry;  // the start of the font's CHARSET_REGISTRY
  const char* encoding;  // iconv's name
  bool rowAndCell;       // codes are a row and a cell of 0x21..0x7E, read with the high bits set
  const char* fallback;  // iconv's name of a superset for the codes `encoding` lacks, or null
};

// GB2312 fonts read through GB18030, which decodes GB2312's characters
// alike and gives the positions GB2312 leaves empty (where fonts such as
// gb16st have glyphs: small Roman numerals, vertical forms) their
// characters or private-use code points; Big5 fonts (ETen) through Big5,
// and Big5-HKSCS for the ETen extensions Big5 lacks.
constexpr TwoByteCharset kTwoByteCharsets[] = {
    {"JISX0208", "EUC-JP", true, nullptr},
    {"GB2312", "GB18030", true, nullptr},
    {"KSC5601", "EUC-KR", true, nullptr},
    {"BIG5", "BIG5", false, "BIG5-HKSCS"},
};

const TwoByteCharset* TwoByteCharsetOf(const Charset& charset) {
  const std::string registry = Upper(charset.registry);
  for (const TwoByteCharset& known : kTwoByteCharsets) {
    if (registry.starts_with(known.registry)) {
      return &known;
    }
  }
  return nullptr;
}

}  // namespace

bool IsTwoByteCharset(const Charset& charset) {
  return TwoByteCharsetOf(charset) != nullptr;
}

std::optional<std::vector<char32_t>> TwoByteCharacters(const Charset& charset,
                                                       const std::vector<int>& codes) {
  const TwoByteCharset* known = TwoByteCharsetOf(charset);
  if (known == nullptr) {
    return std::nullopt;
  }
  const iconv_t none = reinterpret_cast<iconv_t>(-1);
  const iconv_t converter = iconv_open("UTF-32LE", known->encoding);
  if (converter == none) {
    return std::nullopt;
  }
  const iconv_t fallback =
      known->fallback != nullptr ? iconv_open("UTF-32LE", known->fallback) : none;
  std::vector<char32_t> characters;
  characters.reserve(codes.size());
  for (const int code : codes) {
    const int first = code >> 8;
    const int second = code & 0xFF;
    char in[2] = {};
    if (!known->rowAndCell && first >= 0x81 && first <= 0xFE && second >= 0x40) {
      in[0] = static_cast<char>(first);
      in[1] = static_cast<char>(second);
    } else if (known->rowAndCell && first >= 0x21 && first <= 0x7E && second >= 0x21 &&
               second <= 0x7E) {
      in[0] = static_cast<char>(first | 0x80);
      in[1] = static_cast<char>(second | 0x80);
    } else {
      characters.push_back(kNoCharacter);
      continue;
    }
    char32_t character = ConvertOne(converter, in, 2);
    if (character == kNoCharacter && fallback != none) {
      character = ConvertOne(fallback, in, 2);
    }
    characters.push_back(character);
  }
  iconv_close(converter);
  if (fallback != none) {
    iconv_close(fallback);
  }
  return characters;
}

Result<SlotCharacters> SlotCharactersOf(const FontCodePage& codePage) {
  if (codePage.kind == FontCodePage::Kind::kLatin1) {
    return Latin1Characters();
  }
  SlotCharacters slots{};
  if (codePage.kind == FontCodePage::Kind::kParallax) {
    for (int code = 0; code < 256; ++code) {
      slots[code] = kParallaxCodePage[code];
    }
    return slots;
  }
  const int page =
      ResolvedCodePage(codePage.kind == FontCodePage::Kind::kDefault ? CodePageMode::kDefault
                                                                     : CodePageMode::kSpecific,
                       codePage.number);
  std::optional<SlotCharacters> converted = ConvertBytes(IconvName(page));
  if (!converted) {
    return Error{"Code page " + std::to_string(page) + " cannot be converted."};
  }
  return *converted;
}

}  // namespace bitquill
