/*
 * Turns the 256 byte codes of a font into Unicode, through a fixed Parallax table, a built-in
 * Windows-1252 table or iconv. Text such as "1250" or "default" is parsed to a FontCodePage;
 * SlotCharactersOf maps its kind to a CodePageMode, has BuildCodeTexts make the UTF-16 texts, and
 * reduces them to one code point per slot. Latin-1 skips that path, since byte and code point are
 * equal there. The locale variables are read anew whenever the default page is needed, and a
 * converter that cannot be opened is reported up the chain as an Error.
 */
#include "font/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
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

// In the default mode the codePage argument is ignored; in the Parallax mode neither it nor the
// locale matters.
Result<CodeTexts> BuildCodeTexts(CodePageMode mode, int codePage) {
  CodeTexts texts;
  if (mode == CodePageMode::kParallax) {
    for (int code = 0; code < 256; ++code) {
      texts[code] = std::u16string(1, kParallaxCodePage[code]);
    }
    return texts;
  }
  // 0 and 3 name the ANSI code page of the user, as on Windows.
  int page = mode == CodePageMode::kDefault || codePage == 0 || codePage == 3 ? LocaleAnsiCodePage()
                                                                              : codePage;
  // The aliases 1 and 2 count only for a specific page, so a stray number passed with the default
  // mode cannot replace the locale's page.
  if (mode == CodePageMode::kSpecific && codePage == 1) {
    page = 850;  // the OEM code page of Western locales
  } else if (mode == CodePageMode::kSpecific && codePage == 2) {
    page = 10000;  // the Macintosh code page
  }
  // Tested after the aliases and the locale are resolved, so a default that comes out as 1252
  // takes the built-in table too.
  if (page == 1252) {
    return Windows1252Texts();
  }
  // Naming the byte order keeps iconv from putting a byte order mark before the output, which
  // would be taken for a character. The converter stays open until the end of the loop, so a
  // return added in between must close it.
  iconv_t converter = iconv_open("UTF-16LE", IconvName(page).c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return Error{"Code page " + std::to_string(page) + " cannot be converted."};
  }
  // Code 0 is passed over and keeps the empty text it was constructed with.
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
    // iconv lowers outLeft by the bytes it wrote: 16 down to 14 means 2 bytes, one UTF-16 unit.
    const std::size_t units = (sizeof out - outLeft) / 2;
    std::u16string text(units, u'\0');
    for (std::size_t i = 0; i < units; ++i) {
      // The casts matter where char is signed: the euro sign arrives as AC 20, and a sign-extended
      // 0xAC would spoil the high byte of 0x20AC.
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

Result<SlotCharacters> SlotCharactersOf(const FontCodePage& codePage) {
  SlotCharacters slots{};
  if (codePage.kind == FontCodePage::Kind::kLatin1) {
    for (int code = 0; code < 256; ++code) {
      slots[code] = static_cast<char32_t>(code);
    }
    return slots;
  }
  const CodePageMode mode = codePage.kind == FontCodePage::Kind::kDefault ? CodePageMode::kDefault
                            : codePage.kind == FontCodePage::Kind::kParallax
                                ? CodePageMode::kParallax
                                : CodePageMode::kSpecific;
  const Result<CodeTexts> texts = BuildCodeTexts(mode, codePage.number);
  if (!texts) {
    return Error{texts.message()};
  }
  for (int code = 0; code < 256; ++code) {
    const std::u16string& text = texts.value()[code];
    if (text.empty()) {
      slots[code] = 0;  // code 0: the NUL character
    } else if (text.size() == 1 && (text[0] < 0xD800 || text[0] > 0xDFFF)) {
      slots[code] = text[0];
    } else if (text.size() == 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 &&
               text[1] <= 0xDFFF) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      slots[code] = 0x10000 + ((static_cast<char32_t>(text[0]) - 0xD800) << 10) +
                    (static_cast<char32_t>(text[1]) - 0xDC00);
    } else {
      // A lone surrogate or a text of several characters does not fit in one slot.
      slots[code] = kNoCharacter;
    }
  }
  return slots;
}

}  // namespace bitquill
