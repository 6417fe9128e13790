#include "font/documentfile.h"

#include <bit>

#include "font/bytestream.h"
#include "font/countedstring.h"
#include "font/documentmessages.h"

namespace bitquill {
namespace {

// Sizes of the tail after the counted name: variablePitch, reservedInt, reservedFlag.
constexpr std::size_t kTailFlagsSize = 1 + 4 + 1;
constexpr int kMaxCharExtent = 128;

Error Damaged() {
  return Error{kUnexpectedFileFormat};
}

bool IsValidCharExtent(std::int32_t value) {
  return value >= 0 && value <= kMaxCharExtent;
}

}  // namespace

std::size_t CharacterRecordSize(int cellWidth, int cellHeight) {
  return 8 + 4 * static_cast<std::size_t>(cellWidth) * static_cast<std::size_t>(cellHeight);
}

std::size_t DocumentSize(const FontModel& font) {
  return kDocumentHeaderSize + kCharCount * CharacterRecordSize(font.cellWidth, font.cellHeight) +
         CountedStringSize(font.fontName) + kTailFlagsSize;
}

void WriteDocument(const FontModel& font, std::vector<std::uint8_t>& out) {
  out.clear();
  out.reserve(DocumentSize(font));
  ByteWriter w(out);
  w.I32(kDocumentVersion);
  w.I32(font.cellWidth);
  w.I32(font.cellHeight);
  w.U32(font.backColor);
  w.U32(font.foreColor);
  w.I32(font.firstChar);
  w.I32(font.lastChar);
  const std::size_t pixelCount =
      static_cast<std::size_t>(font.cellWidth) * static_cast<std::size_t>(font.cellHeight);
  for (int code = 0; code < kCharCount; ++code) {
    w.I32(font.charWidth[code]);
    w.I32(font.charHeight[code]);
    const GlyphImage& glyph = font.glyphs[code];
    if (glyph.Bits() == nullptr || glyph.Width() != font.cellWidth ||
        glyph.Height() != font.cellHeight) {
      // A model without its images (released, or never made) is written blank.
      for (std::size_t i = 0; i < pixelCount; ++i) {
        w.U32(font.backColor);
      }
    } else if constexpr (std::endian::native == std::endian::little) {
      w.Bytes(glyph.Bits(), pixelCount * sizeof(Color));
    } else {
      for (std::size_t i = 0; i < pixelCount; ++i) {
        w.U32(glyph.Bits()[i]);
      }
    }
  }
  WriteCountedString(w, font.fontName);
  w.Bool(font.variablePitch);
  w.I32(font.reservedInt);
  w.Bool(font.reservedFlag);
}

Status ReadDocumentInto(std::span<const std::uint8_t> bytes, FontModel& font) {
  ByteReader r(bytes);
  std::int32_t version = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t back = 0;
  std::uint32_t fore = 0;
  std::int32_t first = 0;
  std::int32_t last = 0;
  if (!r.I32(version) || !r.I32(width) || !r.I32(height) || !r.U32(back) || !r.U32(fore) ||
      !r.I32(first) || !r.I32(last)) {
    return Damaged();
  }
  // Sizes and range are checked before anything is allocated from them.
  if (!IsValidCellSize(width) || !IsValidCellSize(height) || !IsValidCharCode(first) ||
      !IsValidCharCode(last)) {
    return Damaged();
  }
  const bool hasTail = version > 1;
  const bool hasHeights = version > 2;
  const std::size_t pixelBytes =
      4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const std::size_t recordSize = (hasHeights ? 8 : 4) + pixelBytes;
  if (!r.Has(kCharCount * recordSize)) {
    return Damaged();
  }

  font.formatVersion = version;
  font.cellWidth = width;
  font.cellHeight = height;
  font.backColor = back;
  font.foreColor = fore;
  font.firstChar = first;
  font.lastChar = last;
  for (int code = 0; code < kCharCount; ++code) {
    std::int32_t charWidth = 0;
    std::int32_t charHeight = height;
    const std::uint8_t* pixels = nullptr;
    if (!r.I32(charWidth) || (hasHeights && !r.I32(charHeight)) || !r.Take(pixelBytes, pixels)) {
      return Damaged();
    }
    if (!IsValidCharExtent(charWidth) || !IsValidCharExtent(charHeight)) {
      return Damaged();
    }
    font.charWidth[code] = charWidth;
    font.charHeight[code] = charHeight;
    font.glyphs[code].AssignLittleEndian(width, height, pixels);
  }

  // Fields an older version lacks take a new font's values.
  font.fontName.clear();
  font.variablePitch = false;
  font.reservedInt = 0;
  font.reservedFlag = false;
  if (hasTail) {
    Result<std::u16string> name = ReadCountedString(r);
    if (!name) {
      return Error{name.message()};
    }
    font.fontName = std::move(name.value());
    if (!r.Bool(font.variablePitch) || !r.I32(font.reservedInt)) {
      return Damaged();
    }
  }
  if (hasHeights && !r.Bool(font.reservedFlag)) {
    return Damaged();
  }
  return Status::Ok();
}

Result<FontModel> ReadDocument(std::span<const std::uint8_t> bytes) {
  FontModel font;
  Status status = ReadDocumentInto(bytes, font);
  if (!status) {
    return Error{status.message()};
  }
  return font;
}

}  // namespace bitquill
