#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "font/glyphimage.h"
#include "font/result.h"

namespace bitquill {

// How glyph edges are drawn.
enum class Smoothing {
  kMono,      // one bit per pixel: ink or background
  kGrey,      // grey levels blended between background and ink
  kSubpixel,  // per-channel (LCD) levels, with coloured fringes
};

// One font as the capture asks for it.
struct FontRequest {
  std::u16string faceName;  // matched by fontconfig; empty or unknown falls back
  // A font file to draw from instead, without fontconfig and its fallback
  // faces: characters the file lacks draw nothing.
  std::string fontFile;
  int fontIndex = 0;       // the face of a collection file (.ttc) to draw from
  bool cellHeight = true;  // true: `pixels` is ascent plus descent; false: the em height
  int pixels = 16;
  int weight = 0;  // 0 (any) or 100..900
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  Smoothing smoothing = Smoothing::kMono;
};

// What drawing a text did: its advance width in pixels, and whether ink fell
// outside the image and was lost.
struct DrawnText {
  int advance = 0;
  bool clipped = false;
  // The pixels drawn with ink (the glyphs' levels above 0, underline and
  // strike-out) inside the image, right and bottom exclusive; empty when
  // right <= left.
  int inkLeft = 0;
  int inkTop = 0;
  int inkRight = 0;
  int inkBottom = 0;
};

// The tallest face drawn: twice the largest cell, room for a face asked for
// at 128 pixels of em height with its leading.
inline constexpr int kMaxFaceHeight = 256;

// A font matched by fontconfig and drawn by FreeType. A character the face
// lacks is drawn from the face fontconfig falls back to for it.
class FontRenderer {
 public:
  static Result<std::unique_ptr<FontRenderer>> Create(const FontRequest& request);
  ~FontRenderer();
  FontRenderer(const FontRenderer&) = delete;
  FontRenderer& operator=(const FontRenderer&) = delete;

  // Draws `text` with its box's top-left corner at (left, top) of `glyph`:
  // the box (advance by cell height) in `back`, the characters in `fore`,
  // clipped to the image.
  DrawnText DrawText(std::u16string_view text, GlyphImage& glyph, Color fore, Color back,
                     int left = 0, int top = 0);

  int Ascent() const { return ascent_; }
  int CellHeight() const { return ascent_ + descent_; }
  // The face's guides in pixels from the baseline: the height of 'H' and of
  // 'x' (0 where the face lacks them) and the descent.
  struct Guides {
    int capHeight = 0;
    int xHeight = 0;
    int descender = 0;
  };
  Guides FaceGuides();
  // The family of the matched face, for messages and tests.
  const std::string& Family() const { return family_; }
  // The file of the matched face, and the face's index in it.
  const std::string& FaceFile() const { return faceFile_; }
  int FaceIndex() const { return faceIndex_; }
  // The size asked for, and whether it is the cell's height (else the em's).
  int RequestedPixels() const { return request_.pixels; }
  bool ByCellHeight() const { return request_.cellHeight; }
  // The matched face's style ("Bold Oblique") and copyright notice (UTF-8,
  // empty when the face has none).
  std::string Style() const;
  std::string Copyright() const;

 private:
  struct Library;
  struct Face;
  FontRenderer();

  static Result<std::unique_ptr<FontRenderer>> CreateFromFile(
      std::unique_ptr<FontRenderer> renderer);
  static Result<std::unique_ptr<FontRenderer>> WithCheckedMetrics(
      std::unique_ptr<FontRenderer> renderer);
  Face* FaceFor(char32_t character);
  Face* OpenFace(const std::string& file, int index, bool embolden, const void* matrix);

  std::unique_ptr<Library> library_;
  FontRequest request_;
  void* pattern_ = nullptr;       // the substituted fontconfig request, for fallbacks
  void* fallbackList_ = nullptr;  // fontconfig's sorted fallback faces, made when first needed
  Face* primary_ = nullptr;
  std::map<std::string, std::unique_ptr<Face>> faces_;  // by file and index
  std::map<char32_t, Face*> fallbacks_;
  int ascent_ = 0;
  int descent_ = 0;
  std::string family_;
  std::string faceFile_;
  int faceIndex_ = 0;
};

}  // namespace bitquill
