#include "font/documentextension.h"

#include <gtest/gtest.h>

#include <vector>

#include "font/bitquilldoc.h"
#include "font/documentfile.h"
#include "font/glyphtransform.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const FontModel& font) {
  Bytes bytes;
  WriteDocument(font, bytes);
  return bytes;
}

constexpr std::uint32_t kMetrics = 0x5254454D;  // "METR"

void PutU32(Bytes& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

// A font with what only the extension holds: characters, a line height,
// properties and glyph names.
FontModel ExtendedFont() {
  FontModel font = NewFont();
  DrawGlyph(font, 128, {"#"});
  font.characters[128] = U'\u20AC';
  font.characters[1] = kNoCharacter;
  font.lineHeight = 18;
  font.capHeight = 11;
  font.xHeight = 8;
  font.descender = 3;
  font.faceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  font.facePixels = 13;
  font.faceIndex = 2;
  font.faceByCellHeight = false;
  font.properties = {{"COPYRIGHT", "(c) 2027 Someone \xC3\xA9"}, {"WEIGHT_NAME", "Bold"}};
  font.glyphNames[128] = "Euro";
  return font;
}

TEST(DocumentExtension, WhatOnlyTheExtensionHoldsReadsBack) {
  const FontModel font = ExtendedFont();
  const Bytes bytes = Written(font);
  EXPECT_EQ(bytes.size(), DocumentSize(font));
  const Result<FontModel> back = ReadDocument(bytes);
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(back.value(), font);
  // The version 3 file comes first, as it was: an older reader ignores the rest.
  FontModel plain = font;
  ClearExtension(plain);
  const Bytes v3 = Written(plain);
  ASSERT_GT(bytes.size(), v3.size());
  EXPECT_TRUE(std::equal(v3.begin(), v3.end(), bytes.begin()));
  EXPECT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(v3.size()),
                  bytes.begin() + static_cast<std::ptrdiff_t>(v3.size()) + 4),
            (Bytes{'B', 'Q', 'X', '1'}));
}

// A font with ISO-8859-1 characters and nothing else new is written as version 3.
TEST(DocumentExtension, APlainFontHasNone) {
  FontModel font = NewFont();
  DrawGlyph(font, 65, {"#"});
  EXPECT_FALSE(HasExtension(font));
  EXPECT_EQ(Written(font).size(), 133164u);
}

// Trailing bytes of another kind are ignored (and not written back); unknown
// chunks are kept as they are; damage in a chunk is the document's message.
TEST(DocumentExtension, TrailingBytesUnknownChunksAndDamage) {
  const FontModel plain = NewFont();
  const Bytes v3 = Written(plain);

  Bytes trailing = v3;
  trailing.insert(trailing.end(), {'j', 'u', 'n', 'k', 0, 1});
  const Result<FontModel> ignored = ReadDocument(trailing);
  ASSERT_TRUE(ignored.ok());
  EXPECT_EQ(Written(ignored.value()), v3);

  // An earlier version's metrics: the line height alone, and no guides.
  Bytes lineOnly = v3;
  PutU32(lineOnly, kExtensionSignature);
  PutU32(lineOnly, kMetrics);
  PutU32(lineOnly, 4);
  PutU32(lineOnly, 18);
  const Result<FontModel> older = ReadDocument(lineOnly);
  ASSERT_TRUE(older.ok());
  EXPECT_EQ(older->lineHeight, 18);
  EXPECT_EQ(older->capHeight, 0);
  EXPECT_EQ(Written(older.value()), lineOnly);

  Bytes unknown = v3;
  PutU32(unknown, kExtensionSignature);
  PutU32(unknown, 0x52545546);  // "FUTR": a chunk of a newer program
  PutU32(unknown, 3);
  unknown.insert(unknown.end(), {7, 8, 9});
  const Result<FontModel> kept = ReadDocument(unknown);
  ASSERT_TRUE(kept.ok());
  EXPECT_EQ(Written(kept.value()), unknown);

  struct Case {
    const char* name;
    Bytes tail;
  };
  Bytes badCharacter;
  PutU32(badCharacter, 0x53524843);  // "CHRS"
  PutU32(badCharacter, 1024);
  for (int i = 0; i < 256; ++i) {
    PutU32(badCharacter, i == 9 ? 0xD800 : static_cast<std::uint32_t>(i));
  }
  Bytes pastTheEnd;
  PutU32(pastTheEnd, 0x52545546);
  PutU32(pastTheEnd, 100);
  pastTheEnd.push_back(1);
  Bytes shortHeader = {1, 2};
  Bytes noFaceSize;
  PutU32(noFaceSize, 0x45434146);  // "FACE"
  PutU32(noFaceSize, 17);
  for (const std::uint32_t value : {0u, 1u, 1u}) {  // 0 pixels, by cell height, 1 byte of name
    PutU32(noFaceSize, value);
  }
  noFaceSize.push_back('f');
  PutU32(noFaceSize, 0);  // its index
  Bytes tallGuide;
  PutU32(tallGuide, kMetrics);
  PutU32(tallGuide, 16);
  for (const std::uint32_t value : {18u, 200u, 8u, 3u}) {  // a cap height past any cell
    PutU32(tallGuide, value);
  }
  Bytes manyProperties;
  PutU32(manyProperties, 0x504F5250);  // "PROP"
  PutU32(manyProperties, 4);
  PutU32(manyProperties, 0xFFFFFFFF);
  for (const Case& c :
       {Case{"a surrogate", badCharacter}, Case{"past the end", pastTheEnd},
        Case{"a cut chunk header", shortHeader}, Case{"more properties than bytes", manyProperties},
        Case{"a guide past the cell", tallGuide}, Case{"a face of no size", noFaceSize}}) {
    Bytes damaged = v3;
    PutU32(damaged, kExtensionSignature);
    damaged.insert(damaged.end(), c.tail.begin(), c.tail.end());
    const Result<FontModel> read = ReadDocument(damaged);
    ASSERT_FALSE(read.ok()) << c.name;
    EXPECT_EQ(read.message(), "Unexpected file format.") << c.name;
  }
}

// What a newer program wrote describes the font as read: it goes with the
// first change, and an Undo brings it back.
TEST(DocumentExtension, UnknownChunksGoWithTheFirstChange) {
  Bytes bytes = Written(NewFont());
  PutU32(bytes, kExtensionSignature);
  PutU32(bytes, 0x52545546);
  PutU32(bytes, 0);
  CBitquillDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(bytes).ok());
  EXPECT_EQ(doc.Serialize(), bytes);
  doc.Change("Paste", [](FontModel& font) { DrawGlyph(font, 3, {"#"}); });
  EXPECT_TRUE(doc.Font().otherChunks.empty());
  doc.Undo();
  EXPECT_EQ(doc.Serialize(), bytes);
}

// A font of more than 256 characters keeps its pages after the first in the
// extension: glyphs, widths, ranges, characters and names, at every cell
// size; the first page stays the version 3 file.
TEST(DocumentExtension, PagesAfterTheFirstReadBack) {
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{128, 128}}) {
    FontModel font = NewFont();
    font.InitBlankFont(width, height);
    for (int p = 0; p < 2; ++p) {
      FontPage& page = font.morePages.emplace_back();
      for (int code = 0; code < kCharCount; ++code) {
        page.glyphs[code].Create(width, height, font.backColor);
        page.charWidth[code] = width;
        page.charHeight[code] = height;
      }
      page.glyphs[7].SetPixel(width - 1, height - 1, font.foreColor);
      page.characters[7] = static_cast<char32_t>(0x400 + 256 * p + 7);
      page.glyphNames[7] = "page" + std::to_string(p + 2);
      page.firstChar = 7;
      page.lastChar = 7;
    }
    const Bytes bytes = Written(font);
    EXPECT_EQ(bytes.size(), DocumentSize(font)) << width;
    const Result<FontModel> back = ReadDocument(bytes);
    ASSERT_TRUE(back.ok()) << back.message();
    EXPECT_EQ(back.value(), font) << width;
    FontModel first = font;
    ClearExtension(first);
    const Bytes v3 = Written(first);
    EXPECT_TRUE(std::equal(v3.begin(), v3.end(), bytes.begin())) << width;
  }
}

// A page chunk of the wrong size, or characters for fewer pages than the
// font has, are damage.
TEST(DocumentExtension, APageThatDoesNotFitIsDamage) {
  FontModel font = NewFont();
  font.InitBlankFont(1, 1);
  font.morePages.emplace_back();
  for (GlyphImage& glyph : font.morePages[0].glyphs) {
    glyph.Create(1, 1, kWhite);
  }
  const Bytes good = Written(font);
  Bytes cut = good;
  // The last chunk is the characters of both pages: claim one page's.
  const std::size_t charactersAt = good.size() - 8 - 2 * 1024;
  cut[charactersAt + 4] = 0x00;
  cut[charactersAt + 5] = 0x04;
  cut.resize(charactersAt + 8 + 1024);
  EXPECT_FALSE(ReadDocument(cut).ok());
  Bytes shortPage = good;
  FontModel plain = font;
  ClearExtension(plain);
  const std::size_t pageAt = Written(plain).size() + 4;
  shortPage[pageAt + 4] -= 1;  // the PAGE chunk one byte shorter than a page
  EXPECT_FALSE(ReadDocument(shortPage).ok());
  EXPECT_TRUE(ReadDocument(good).ok());
}

// Edits and their Undo carry the pages; a new cell resizes every page.
TEST(DocumentExtension, EditsCarryThePages) {
  CBitquillDoc doc;
  doc.OnNewDocument();
  doc.Change("Import", [](FontModel& font) {
    FontPage& page = font.morePages.emplace_back();
    for (GlyphImage& glyph : page.glyphs) {
      glyph.Create(font.cellWidth, font.cellHeight, font.backColor);
    }
    page.characters[0] = U'\u0400';
  });
  EXPECT_EQ(doc.Font().PageCount(), 2);
  doc.Change("Font Settings", [](FontModel& font) { font.ResizeCells(4, 4); });
  EXPECT_EQ(doc.Font().morePages[0].glyphs[0].Width(), 4);
  FontModel transformed = doc.Font();
  TransformSettings resize;
  resize.op = TransformOp::kResizeCell;
  resize.width = 6;
  resize.height = 5;
  resize.anchor = CellAnchor::kBottom;
  ASSERT_TRUE(ApplyTransform(transformed, resize).ok());
  EXPECT_EQ(transformed.morePages[0].glyphs[0].Width(), 6);
  EXPECT_EQ(transformed.morePages[0].glyphs[0].Height(), 5);
  doc.Undo();
  EXPECT_EQ(doc.Font().morePages[0].glyphs[0].Width(), 8);
  doc.Undo();
  EXPECT_EQ(doc.Font().PageCount(), 1);
  doc.Redo();
  EXPECT_EQ(doc.Font().morePages[0].characters[0], U'\u0400');
}

}  // namespace
}  // namespace bitquill
