#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace bitquill {

// A colour laid out 0x00BBGGRR: red in the low byte, top byte 0.
using Color = std::uint32_t;

inline constexpr Color kColorMask = 0x00FFFFFF;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0x000000;

// One character's pixel grid, 24 bits of colour per pixel, stored row-major
// from the top-left corner. That is exactly the layout of a glyph block in the
// document file, so a glyph is read and written with one copy.
// Copies share their pixels until one of them is written: a copy of a whole
// font (a command's draft, a recovery copy's view, a history step) costs no
// pixels, and a write never shows in another copy.
class GlyphImage {
 public:
  // Makes the image width by height pixels, all of one colour (black unless given).
  void Create(int width, int height, Color color = kBlack);
  // Makes the image width by height and takes its pixels from `bytes`:
  // width * height little-endian 32-bit colours, the top byte of each dropped.
  void AssignLittleEndian(int width, int height, const std::uint8_t* bytes);
  void Release();

  bool IsEmpty() const { return count_ == 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  Color GetPixel(int x, int y) const {
    assert(Contains(x, y));
    return pixels_[Index(x, y)];
  }
  void SetPixel(int x, int y, Color color) {
    assert(Contains(x, y));
    Unshare();
    pixels_[Index(x, y)] = color & kColorMask;
  }
  void Fill(Color color);
  // Fills the part of a rectangle that lies inside the image.
  void FillRect(int left, int top, int width, int height, Color color);

  // Copies `source` with its top-left pixel at (left, top), clipped to this
  // image; returns whether all of it fell inside.
  bool Place(const GlyphImage& source, int left, int top);

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // The pixels row by row; Width() * Height() values.
  const Color* Bits() const { return pixels_.get(); }
  Color* Bits() {
    Unshare();
    return pixels_.get();
  }
  std::size_t PixelCount() const { return count_; }

  GlyphImage() = default;
  GlyphImage(const GlyphImage& other);
  GlyphImage& operator=(const GlyphImage& other);
  GlyphImage(GlyphImage&& other) noexcept;
  GlyphImage& operator=(GlyphImage&& other) noexcept;
  ~GlyphImage() = default;

  bool operator==(const GlyphImage& other) const;
  // Whether the two are copies of one image that neither has written since.
  bool SharesPixelsWith(const GlyphImage& other) const {
    return pixels_ == other.pixels_ && width_ == other.width_ && height_ == other.height_;
  }

  // Whether every pixel is one of the two colours: a glyph of ink and
  // paper alone, no grey levels or other colours.
  bool HoldsOnly(Color a, Color b) const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  // Sets the size; the pixels are left undefined for the caller to fill.
  void Resize(int width, int height);
  // Gives this image pixels of its own before it is written.
  void Unshare() {
    if (pixels_ != nullptr && pixels_.use_count() > 1) {
      CopyPixels();
    }
  }
  void CopyPixels();

  int width_ = 0;
  int height_ = 0;
  std::size_t count_ = 0;
  std::size_t capacity_ = 0;
  // Not a vector: its zero-filling would be a wasted pass over every glyph read.
  std::shared_ptr<Color[]> pixels_;
};

}  // namespace bitquill
