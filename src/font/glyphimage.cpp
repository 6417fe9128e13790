/*
 * Stores a glyph's pixels and draws on them, with copies sharing one buffer until a write.
 * Assignment only shares the buffer; the drawing methods reach it through the non-const Bits(),
 * which calls CopyPixels first when the buffer has other owners. Resize instead drops a shared
 * buffer without copying it, because its callers overwrite every pixel afterwards.
 */
#include "font/glyphimage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace bitquill {

GlyphImage::GlyphImage(const GlyphImage& other) {
  *this = other;
}

GlyphImage& GlyphImage::operator=(const GlyphImage& other) {
  width_ = other.width_;
  height_ = other.height_;
  count_ = other.count_;
  capacity_ = other.capacity_;
  pixels_ = other.pixels_;
  return *this;
}

void GlyphImage::CopyPixels() {
  // Allocates capacity_ values though only count_ are copied, so that capacity_ stays true of the
  // new buffer when Resize relies on it.
  std::shared_ptr<Color[]> own(new Color[capacity_]);
  std::copy(pixels_.get(), pixels_.get() + count_, own.get());
  pixels_ = std::move(own);
}

GlyphImage::GlyphImage(GlyphImage&& other) noexcept {
  *this = std::move(other);
}

GlyphImage& GlyphImage::operator=(GlyphImage&& other) noexcept {
  // The sizes are zeroed along with the moved pixels, so the source is left a consistent empty
  // image.
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  count_ = std::exchange(other.count_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  pixels_ = std::move(other.pixels_);
  return *this;
}

bool GlyphImage::HoldsOnly(Color a, Color b) const {
  a &= kColorMask;
  b &= kColorMask;
  return std::all_of(Bits(), Bits() + count_, [a, b](Color c) { return c == a || c == b; });
}

bool GlyphImage::operator==(const GlyphImage& other) const {
  return width_ == other.width_ && height_ == other.height_ &&
         (pixels_ == other.pixels_ || std::equal(Bits(), Bits() + count_, other.Bits()));
}

void GlyphImage::Resize(int width, int height) {
  assert(width >= 0 && height >= 0);
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Keep the buffer when it fits, so re-reading a font of the same size
  // touches no fresh memory; give it back when it is far too large, or when
  // another copy still shows it.
  if (count > capacity_ || capacity_ > 2 * count || pixels_.use_count() > 1) {
    // The old buffer is let go before the new one is allocated, so this image never holds both.
    // For a sole owner with room for 128 pixels, a count of 64 keeps the buffer and 63 replaces
    // it.
    pixels_.reset();
    pixels_.reset(count > 0 ? new Color[count] : nullptr);
    capacity_ = count;
  }
  count_ = count;
  width_ = width;
  height_ = height;
}

void GlyphImage::Create(int width, int height, Color color) {
  Resize(width, height);
  std::fill(Bits(), Bits() + count_, color & kColorMask);
}

void GlyphImage::AssignLittleEndian(int width, int height, const std::uint8_t* bytes) {
  Resize(width, height);
  Color* out = Bits();
  for (std::size_t i = 0; i < count_; ++i, bytes += sizeof(Color)) {
    Color value;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, bytes, sizeof value);
    } else {
      value = Color{bytes[0]} | Color{bytes[1]} << 8 | Color{bytes[2]} << 16;
    }
    out[i] = value & kColorMask;
  }
}

void GlyphImage::Release() {
  pixels_.reset();
  width_ = 0;
  height_ = 0;
  count_ = 0;
  capacity_ = 0;
}

void GlyphImage::FillRect(int left, int top, int width, int height, Color color) {
  const int x0 = std::max(left, 0);
  const int y0 = std::max(top, 0);
  const int x1 = std::min(left + width, width_);
  const int y1 = std::min(top + height, height_);
  for (int y = y0; y < y1; ++y) {
    Color* row = Bits() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    // For a rectangle wholly beside the image x1 is below x0; the max turns that into an empty run
    // instead of a backward one.
    std::fill(row + x0, row + std::max(x0, x1), color & kColorMask);
  }
}

bool GlyphImage::Place(const GlyphImage& source, int left, int top) {
  const int x0 = std::max(left, 0);
  const int y0 = std::max(top, 0);
  const int x1 = std::min(left + source.width_, width_);
  const int y1 = std::min(top + source.height_, height_);
  if (x1 > x0 && y1 > y0) {
    Color* out = Bits();
    for (int y = y0; y < y1; ++y) {
      std::copy_n(source.pixels_.get() + source.Index(x0 - left, y - top), x1 - x0,
                  out + Index(x0, y));
    }
  }
  // Any edge moved by clipping gives false: a source placed at left -1 has x0 0. An empty source
  // has nothing to lose and gives true.
  return source.IsEmpty() ||
         (x0 == left && y0 == top && x1 == left + source.width_ && y1 == top + source.height_);
}

void GlyphImage::Fill(Color color) {
  std::fill(Bits(), Bits() + count_, color & kColorMask);
}

}  // namespace bitquill
