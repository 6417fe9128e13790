#include "font/documentextension.h"

#include <gtest/gtest.h>

#include <vector>

#include "font/bitquilldoc.h"
#include "font/documentfile.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const FontModel& font) {
  Bytes bytes;
  WriteDocument(font, bytes);
  return bytes;
}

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

  Bytes unknown = v3;
  PutU32(unknown, kExtensionSignature);
  PutU32(unknown, 0x45474150);  // "PAGE": a chunk of a newer program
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
  PutU32(pastTheEnd, 0x45474150);
  PutU32(pastTheEnd, 100);
  pastTheEnd.push_back(1);
  Bytes shortHeader = {1, 2};
  Bytes manyProperties;
  PutU32(manyProperties, 0x504F5250);  // "PROP"
  PutU32(manyProperties, 4);
  PutU32(manyProperties, 0xFFFFFFFF);
  for (const Case& c : {Case{"a surrogate", badCharacter}, Case{"past the end", pastTheEnd},
                        Case{"a cut chunk header", shortHeader},
                        Case{"more properties than bytes", manyProperties}}) {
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
  PutU32(bytes, 0x45474150);
  PutU32(bytes, 0);
  CBitquillDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(bytes).ok());
  EXPECT_EQ(doc.Serialize(), bytes);
  doc.Change("Paste", [](FontModel& font) { DrawGlyph(font, 3, {"#"}); });
  EXPECT_TRUE(doc.Font().otherChunks.empty());
  doc.Undo();
  EXPECT_EQ(doc.Serialize(), bytes);
}

}  // namespace
}  // namespace bitquill
