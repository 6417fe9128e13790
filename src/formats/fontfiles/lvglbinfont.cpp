#include "formats/fontfiles/lvglbinfont.h"

#include <algorithm>
#include <string_view>

#include "font/bytestream.h"

namespace bitquill {
namespace {

constexpr std::size_t kCmapHeaderSize = 16;

// The bits that hold every value of [low, high]: signed, or unsigned; at least one.
int SignedBits(int low, int high) {
  int bits = 1;
  while (low < -(1 << (bits - 1)) || high > (1 << (bits - 1)) - 1) {
    ++bits;
  }
  return bits;
}
int UnsignedBits(int high) {
  int bits = 1;
  while (high > (1 << bits) - 1) {
    ++bits;
  }
  return bits;
}

void PadTo4(std::vector<std::uint8_t>& bytes) {
  while (bytes.size() % 4 != 0) {
    bytes.push_back(0);
  }
}

// A table: its size (with these eight bytes), its tag, its body.
void AppendTable(std::vector<std::uint8_t>& out, std::string_view tag,
                 const std::vector<std::uint8_t>& body) {
  ByteWriter writer(out);
  writer.U32(static_cast<std::uint32_t>(body.size() + 8));
  writer.Bytes(tag.data(), 4);
  writer.Bytes(body.data(), body.size());
}

std::vector<std::uint8_t> CmapBody(const LvglGlyphSet& set) {
  std::vector<std::uint8_t> headers;
  std::vector<std::uint8_t> data;
  ByteWriter header(headers);
  ByteWriter content(data);
  // Data offsets count from the table's start: its size and tag, the map count, the headers.
  const std::size_t dataStart = 12 + kCmapHeaderSize * set.maps.size();
  for (const LvglCharMap& map : set.maps) {
    const bool sparse = !map.offsets.empty();
    header.U32(sparse ? static_cast<std::uint32_t>(dataStart + data.size()) : 0);
    header.U32(map.rangeStart);
    header.U16(static_cast<std::uint16_t>(map.rangeLength));
    header.U16(static_cast<std::uint16_t>(map.firstId));
    header.U16(static_cast<std::uint16_t>(map.offsets.size()));
    header.U8(sparse ? 3 : 2);  // sparse tiny, format 0 tiny
    header.U8(0);
    for (const std::uint16_t offset : map.offsets) {
      content.U16(offset);
    }
    PadTo4(data);
  }
  std::vector<std::uint8_t> body;
  ByteWriter(body).U32(static_cast<std::uint32_t>(set.maps.size()));
  body.insert(body.end(), headers.begin(), headers.end());
  body.insert(body.end(), data.begin(), data.end());
  return body;
}

}  // namespace

Result<std::vector<std::uint8_t>> WriteLvglBinaryFont(const LvglGlyphSet& set, bool compress) {
  const int bpp = set.bitsPerPixel;
  if (compress && bpp != 2 && bpp != 4) {
    return Error{kLvglCompressDepth};
  }
  int lowOffset = 0, highOffset = 0, highSide = 0, highAdvance = 0, lowY = 0, highY = 0;
  bool oneAdvance = true;
  for (const InkGlyph& g : set.glyphs) {
    lowOffset = std::min({lowOffset, g.xOffset, g.yOffset});
    highOffset = std::max({highOffset, g.xOffset, g.yOffset});
    highSide = std::max({highSide, g.boxWidth, g.boxHeight});
    highAdvance = std::max(highAdvance, g.advance);
    oneAdvance = oneAdvance && g.advance == set.glyphs.front().advance;
    if (g.boxHeight > 0) {
      lowY = std::min(lowY, g.yOffset);
      highY = std::max(highY, g.yOffset + g.boxHeight);
    }
  }
  const int xyBits = SignedBits(lowOffset, highOffset);
  const int whBits = UnsignedBits(highSide);
  // One advance for every glyph is written once, in the head.
  const int advanceBits = oneAdvance && !set.glyphs.empty() ? 0 : UnsignedBits(highAdvance);
  const int defaultAdvance = advanceBits == 0 && !set.glyphs.empty() ? highAdvance : 0;

  // glyf: id 0 an empty record, then every glyph's record from a byte boundary.
  std::vector<std::uint8_t> glyf;
  std::vector<std::uint32_t> offsets;
  const auto appendRecord = [&](const InkGlyph& g) {
    offsets.push_back(static_cast<std::uint32_t>(8 + glyf.size()));
    BitWriter bits;
    if (advanceBits > 0) {
      bits.Put(static_cast<std::uint32_t>(g.advance), advanceBits);
    }
    const std::uint32_t mask = (1u << xyBits) - 1;
    bits.Put(static_cast<std::uint32_t>(g.xOffset) & mask, xyBits);
    bits.Put(static_cast<std::uint32_t>(g.yOffset) & mask, xyBits);
    bits.Put(static_cast<std::uint32_t>(g.boxWidth), whBits);
    bits.Put(static_cast<std::uint32_t>(g.boxHeight), whBits);
    AppendLvglBitmap(g, bpp, compress, bits);
    glyf.insert(glyf.end(), bits.Bytes().begin(), bits.Bytes().end());
  };
  appendRecord(InkGlyph{});
  for (const InkGlyph& g : set.glyphs) {
    appendRecord(g);
  }
  if (compress) {
    glyf.push_back(0);  // the decoder may read one byte past a glyph's last bits
  }
  const bool longOffsets = 8 + glyf.size() > 0xFFFF;

  std::vector<std::uint8_t> loca;
  ByteWriter locaWriter(loca);
  locaWriter.U32(static_cast<std::uint32_t>(offsets.size()));
  for (const std::uint32_t offset : offsets) {
    if (longOffsets) {
      locaWriter.U32(offset);
    } else {
      locaWriter.U16(static_cast<std::uint16_t>(offset));
    }
  }
  PadTo4(loca);

  const int descent = set.ascent - set.lineHeight;
  std::vector<std::uint8_t> head;
  ByteWriter h(head);
  h.U32(0);  // version
  h.U16(3);  // tables after the head: cmap, loca, glyf
  h.U16(static_cast<std::uint16_t>(set.lineHeight));
  h.U16(static_cast<std::uint16_t>(set.ascent));
  h.U16(static_cast<std::uint16_t>(descent));
  h.U16(static_cast<std::uint16_t>(set.ascent));  // typographic ascent, descent, line gap
  h.U16(static_cast<std::uint16_t>(descent));
  h.U16(0);
  h.U16(static_cast<std::uint16_t>(lowY));
  h.U16(static_cast<std::uint16_t>(highY));
  h.U16(static_cast<std::uint16_t>(defaultAdvance));
  h.U16(0);  // kerning scale
  h.U8(longOffsets ? 1 : 0);
  h.U8(set.glyphs.size() + 1 > 256 ? 1 : 0);  // glyph ids of one or two bytes
  h.U8(0);                                    // advances in whole pixels
  h.U8(static_cast<std::uint8_t>(bpp));
  h.U8(static_cast<std::uint8_t>(xyBits));
  h.U8(static_cast<std::uint8_t>(whBits));
  h.U8(static_cast<std::uint8_t>(advanceBits));
  h.U8(compress ? 1 : 0);  // RLE with the XOR pre-filter
  h.U8(0);                 // no subpixels
  h.U8(0);
  h.U16(0);  // underline position and thickness
  h.U16(0);

  std::vector<std::uint8_t> out;
  AppendTable(out, "head", head);
  AppendTable(out, "cmap", CmapBody(set));
  AppendTable(out, "loca", loca);
  AppendTable(out, "glyf", glyf);
  return out;
}

}  // namespace bitquill
