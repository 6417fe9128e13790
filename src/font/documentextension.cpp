#include "font/documentextension.h"

#include <string>
#include <string_view>

#include "font/documentmessages.h"

namespace bitquill {
namespace {

constexpr std::uint32_t Tag(const char (&name)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[3])) << 24;
}

// The chunks: the characters of each page of 256 slots (u32 each,
// 0xFFFFFFFF none), the metrics (the line height, i32), the properties (a
// u32 count of name and value strings) and the glyphs' names (256 strings);
// a string is a u32 length and UTF-8.
constexpr std::uint32_t kCharactersTag = Tag("CHRS");
constexpr std::uint32_t kMetricsTag = Tag("METR");
constexpr std::uint32_t kPropertiesTag = Tag("PROP");
constexpr std::uint32_t kGlyphNamesTag = Tag("GNAM");
constexpr std::size_t kPageCharactersSize = 4 * kCharCount;

bool HasGlyphNames(const FontModel& font) {
  for (const std::string& name : font.glyphNames) {
    if (!name.empty()) {
      return true;
    }
  }
  return false;
}

void PutString(ByteWriter& w, std::string_view text) {
  w.U32(static_cast<std::uint32_t>(text.size()));
  w.Bytes(text.data(), text.size());
}

bool GetString(ByteReader& r, std::string& text) {
  std::uint32_t length = 0;
  const std::uint8_t* data = nullptr;
  if (!r.U32(length) || !r.Take(length, data)) {
    return false;
  }
  text.assign(reinterpret_cast<const char*>(data), length);
  return true;
}

// Writes one chunk: its tag, then its length once `payload` has written it.
template <class Payload>
void PutChunk(std::vector<std::uint8_t>& out, std::uint32_t tag, Payload payload) {
  ByteWriter w(out);
  w.U32(tag);
  const std::size_t lengthAt = out.size();
  w.U32(0);
  payload(w);
  const auto length = static_cast<std::uint32_t>(out.size() - lengthAt - 4);
  for (int i = 0; i < 4; ++i) {
    out[lengthAt + i] = static_cast<std::uint8_t>(length >> (8 * i));
  }
}

bool IsCharacter(std::uint32_t value) {
  return value == kNoCharacter || (value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF));
}

bool ReadCharacters(ByteReader& chunk, FontModel& font) {
  // Later pages belong to fonts of more than 256 slots; the first is this font's.
  if (chunk.Remaining() < kPageCharactersSize || chunk.Remaining() % kPageCharactersSize != 0) {
    return false;
  }
  for (char32_t& character : font.characters) {
    std::uint32_t value = 0;
    if (!chunk.U32(value) || !IsCharacter(value)) {
      return false;
    }
    character = value;
  }
  return true;
}

bool ReadProperties(ByteReader& chunk, FontModel& font) {
  std::uint32_t count = 0;
  // Each property takes at least its two lengths: the count is checked
  // against the chunk before anything is allocated from it.
  if (!chunk.U32(count) || count > chunk.Remaining() / 8) {
    return false;
  }
  font.properties.resize(count);
  for (auto& [name, value] : font.properties) {
    if (!GetString(chunk, name) || !GetString(chunk, value)) {
      return false;
    }
  }
  return chunk.Remaining() == 0;
}

bool ReadGlyphNames(ByteReader& chunk, FontModel& font) {
  for (std::string& name : font.glyphNames) {
    if (!GetString(chunk, name)) {
      return false;
    }
  }
  return chunk.Remaining() == 0;
}

}  // namespace

bool HasExtension(const FontModel& font) {
  return font.characters != Latin1Characters() || font.lineHeight != 0 ||
         !font.properties.empty() || HasGlyphNames(font) || !font.otherChunks.empty();
}

void WriteExtension(const FontModel& font, std::vector<std::uint8_t>& out) {
  if (!HasExtension(font)) {
    return;
  }
  ByteWriter(out).U32(kExtensionSignature);
  if (font.characters != Latin1Characters()) {
    PutChunk(out, kCharactersTag, [&font](ByteWriter& w) {
      for (const char32_t character : font.characters) {
        w.U32(character);
      }
    });
  }
  if (font.lineHeight != 0) {
    PutChunk(out, kMetricsTag, [&font](ByteWriter& w) { w.I32(font.lineHeight); });
  }
  if (!font.properties.empty()) {
    PutChunk(out, kPropertiesTag, [&font](ByteWriter& w) {
      w.U32(static_cast<std::uint32_t>(font.properties.size()));
      for (const auto& [name, value] : font.properties) {
        PutString(w, name);
        PutString(w, value);
      }
    });
  }
  if (HasGlyphNames(font)) {
    PutChunk(out, kGlyphNamesTag, [&font](ByteWriter& w) {
      for (const std::string& name : font.glyphNames) {
        PutString(w, name);
      }
    });
  }
  out.insert(out.end(), font.otherChunks.begin(), font.otherChunks.end());
}

std::size_t ExtensionSize(const FontModel& font) {
  std::vector<std::uint8_t> bytes;
  WriteExtension(font, bytes);
  return bytes.size();
}

void ClearExtension(FontModel& font) {
  font.characters = Latin1Characters();
  font.lineHeight = 0;
  font.properties.clear();
  font.otherChunks.clear();
  for (std::string& name : font.glyphNames) {
    name.clear();
  }
}

Status ReadExtension(ByteReader& r, FontModel& font) {
  ClearExtension(font);
  std::uint32_t signature = 0;
  if (!r.Has(4) || !r.U32(signature) || signature != kExtensionSignature) {
    return Status::Ok();  // trailing bytes of another kind are ignored
  }
  const Error damaged{kUnexpectedFileFormat};
  while (r.Remaining() > 0) {
    std::uint32_t tag = 0;
    std::uint32_t length = 0;
    const std::uint8_t* payload = nullptr;
    if (!r.U32(tag) || !r.U32(length) || !r.Take(length, payload)) {
      return damaged;
    }
    ByteReader chunk(std::span(payload, length));
    bool read = true;
    if (tag == kCharactersTag) {
      read = ReadCharacters(chunk, font);
    } else if (tag == kMetricsTag) {
      read = chunk.I32(font.lineHeight) && font.lineHeight >= 0 && font.lineHeight <= 1024;
    } else if (tag == kPropertiesTag) {
      read = ReadProperties(chunk, font);
    } else if (tag == kGlyphNamesTag) {
      read = ReadGlyphNames(chunk, font);
    } else {
      ByteWriter keep(font.otherChunks);
      keep.U32(tag);
      keep.U32(length);
      keep.Bytes(payload, length);
    }
    if (!read) {
      return damaged;
    }
  }
  return Status::Ok();
}

}  // namespace bitquill
