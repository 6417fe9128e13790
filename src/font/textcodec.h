#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace bitquill {

// Converts Windows-1252 bytes (the ANSI code page of Western locales) to UTF-16.
// The five bytes that code page leaves undefined map to the code points of the
// same value, as Windows' own conversion does.
std::u16string DecodeWindows1252(std::span<const std::uint8_t> bytes);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Appends one code point in UTF-8, or in UTF-16 (a surrogate pair past U+FFFF).
void AppendUtf8(std::string& out, char32_t cp);
void AppendUtf16(std::u16string& out, char32_t cp);

// UTF-8 to UTF-16; an invalid sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace bitquill
