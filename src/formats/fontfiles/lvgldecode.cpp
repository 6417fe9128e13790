/*
 * Unpacks one glyph's pixel values from an LVGL font's bitmap and repacks them for the document.
 * DecodeLvglGlyph reads plain values directly or draws them from RunLengthValues, giving one byte
 * per pixel. LvglBitmapGlyph then takes those bytes with LVGL's metrics and packs them into
 * byte-aligned rows.
 */
#include "formats/fontfiles/lvgldecode.h"

#include <array>

#include "formats/common/binaryreader.h"

namespace bitquill {
namespace {

// LVGL's run-length decoder: one value at a time.
class RunLengthValues {
 public:
  RunLengthValues(BitReader& in, int bits) : in_(in), bits_(bits) {}

  // At 4 bits, the values 5 5 5 7 are read as 0101, 0101, 1, 0, 0111: the second 5 starts the run,
  // the 1 repeats it, and the 0 announces a new whole value.
  std::uint8_t Next() {
    unsigned value = 0;
    if (state_ == State::kSingle) {
      value = in_.Get(bits_);
      // Without first_, a leading 0 would match the initial previous_ and wrongly start a run.
      if (!first_ && value == previous_) {
        count_ = 0;
        state_ = State::kRepeated;
      }
      previous_ = value;
    } else if (state_ == State::kRepeated) {
      ++count_;
      if (in_.Get(1) == 1) {
        value = previous_;
        if (count_ == 11) {
          // The count includes the value returned by this call: 3 means this one and two more,
          // then a whole value. With 0 there is no repeat at all, and a whole value is read at
          // once.
          count_ = in_.Get(6);
          if (count_ != 0) {
            state_ = State::kCounter;
          } else {
            value = Literal();
          }
        }
      } else {
        value = Literal();
      }
    } else {
      value = previous_;
      if (--count_ == 0) {
        value = Literal();
      }
    }
    first_ = false;
    return static_cast<std::uint8_t>(value);
  }

 private:
  enum class State { kSingle, kRepeated, kCounter };

  unsigned Literal() {
    previous_ = in_.Get(bits_);
    state_ = State::kSingle;
    return previous_;
  }

  BitReader& in_;
  int bits_;
  State state_ = State::kSingle;
  unsigned previous_ = 0;
  // One-bits seen so far in kRepeated, but values still to come in kCounter.
  unsigned count_ = 0;
  bool first_ = true;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeLvglGlyph(std::span<const std::uint8_t> bitmap,
                                                         std::size_t bitOffset, int width,
                                                         int height,
                                                         const LvglBitmapLayout& layout) {
  const std::size_t w = static_cast<std::size_t>(width);
  std::vector<std::uint8_t> values(w * static_cast<std::size_t>(height));
  BitReader in(bitmap, bitOffset, BitReader::Order::kMostSignificantFirst);
  if (layout.format == 0) {
    const std::size_t rowBits = w * static_cast<std::size_t>(layout.bitsPerPixel);
    const std::size_t stride = static_cast<std::size_t>(layout.stride);
    // Rounds up twice, to bytes and then to the stride: 10 bits take 2 bytes, which a stride of 4
    // pads to 4.
    const std::size_t rowBytes =
        stride == 0 ? 0 : ((rowBits + 7) / 8 + stride - 1) / stride * stride;
    for (int y = 0; y < height; ++y) {
      const std::size_t rowStart = in.Bit();
      for (std::size_t x = 0; x < w; ++x) {
        values[static_cast<std::size_t>(y) * w + x] =
            static_cast<std::uint8_t>(in.Get(layout.bitsPerPixel));
      }
      if (rowBytes != 0) {
        in.SkipTo(rowStart + rowBytes * 8);
      }
    }
  } else {
    // One decoder serves the whole glyph, because a run may cross from one row into the next.
    RunLengthValues runs(in, layout.bitsPerPixel);
    for (std::uint8_t& value : values) {
      value = runs.Next();
    }
    if (layout.format == 1) {
      // Must go from the top down, as each row needs the one above already restored: stored values
      // 5 and 3 in a column become 5 and 6.
      for (std::size_t i = w; i < values.size(); ++i) {
        values[i] ^= values[i - w];
      }
    }
  }
  if (in.Failed()) {
    return std::nullopt;
  }
  return values;
}

BitmapGlyph LvglBitmapGlyph(long long code, long long advance16, int width, int height, int xOffset,
                            int yOffset, const std::vector<std::uint8_t>& values,
                            int bitsPerPixel) {
  // 3-bit levels as LVGL shows them, on the 8-bit scale.
  static constexpr std::array<std::uint8_t, 8> kThreeBitLevels = {0,   36,  73,  109,
                                                                  146, 182, 218, 255};
  BitmapGlyph glyph;
  glyph.code = code;
  // Rounds half up: 120 sixteenths (7.5 pixels) give 8, and 119 give 7.
  glyph.advance = static_cast<int>((advance16 + 8) / 16);
  glyph.width = width;
  glyph.height = height;
  glyph.xOffset = xOffset;
  glyph.yOffset = yOffset;
  const int depth = LvglDocumentDepth(bitsPerPixel);
  const std::size_t stride =
      (static_cast<std::size_t>(width) * static_cast<std::size_t>(depth) + 7) / 8;
  glyph.rows.assign(stride * static_cast<std::size_t>(height), 0);
  for (std::size_t i = 0; i < values.size() && width > 0; ++i) {
    const std::size_t y = i / static_cast<std::size_t>(width);
    const std::size_t x = i % static_cast<std::size_t>(width);
    const unsigned value = bitsPerPixel == 3 ? kThreeBitLevels[values[i] & 7] : values[i];
    const std::size_t bit = x * static_cast<std::size_t>(depth);
    // The depth is 1, 2, 4 or 8, so a value never straddles two bytes. At depth 4, pixel 0 is
    // shifted by 4 into the high half and pixel 1 by 0 into the low half.
    glyph.rows[y * stride + bit / 8] |=
        static_cast<std::uint8_t>(value << (8 - depth - static_cast<int>(bit % 8)));
  }
  return glyph;
}

}  // namespace bitquill
