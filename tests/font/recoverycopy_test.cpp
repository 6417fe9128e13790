/*
 * Checks the two halves of crash recovery data: the packed copy of a document's bytes, and the
 * text entry that describes it. Both are written and read back, then damaged or incomplete input
 * is given to the readers, which must report failure instead of returning partial data.
 */
#include "font/recoverycopy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Document() {
  Bytes bytes(5000);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 7 % 251);
  }
  return bytes;
}

TEST(RecoveryCopy, PacksAndUnpacksTheSameBytes) {
  const Bytes copy = PackRecoveryCopy(Document());
  EXPECT_EQ(std::string(copy.begin(), copy.begin() + 8), "BQRECOV1");
  const auto back = UnpackRecoveryCopy(copy);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.value(), Document());
  EXPECT_EQ(UnpackRecoveryCopy(PackRecoveryCopy(Bytes{})).value(), Bytes{});
}

// Any damage is known: the magic, the lengths, the packed data, the checksum.
TEST(RecoveryCopy, ADamagedCopyIsRefused) {
  const Bytes good = PackRecoveryCopy(Document());
  std::vector<Bytes> damaged;
  damaged.push_back(Bytes(good.begin(), good.begin() + 20));  // cut in the header
  damaged.push_back(Bytes(good.begin(), good.end() - 1));     // cut in the data
  for (const std::size_t at : {std::size_t{0}, std::size_t{8}, std::size_t{15}, std::size_t{24},
                               good.size() / 2, good.size() - 1}) {
    Bytes flipped = good;
    // One flipped bit is enough to require a refusal. In the loop below, indexes 0 and 1 are the
    // cuts and 2 to 7 the flips.
    flipped[at] ^= 0x10;
    damaged.push_back(flipped);
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    const auto back = UnpackRecoveryCopy(damaged[i]);
    ASSERT_FALSE(back.ok()) << i;
    EXPECT_EQ(back.message(), "The recovery copy is damaged.");
  }
}

TEST(RecoveryEntry, RoundTripsAndRefusesIncompleteText) {
  const RecoveryEntry entry{
      "big\nfont.bqd", "/home/u/a\nb\\n\r.bqd", 1765857600, 4242, "a1b2", 16, 99};
  const auto back = ParseRecoveryEntry(FormatRecoveryEntry(entry));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->title, entry.title);  // kept exactly, one value a line
  const std::string text = FormatRecoveryEntry(entry);
  // The title and the path each hold a newline; written unescaped, they would raise this count and
  // split a value over two lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8);
  EXPECT_EQ(back->originalPath, entry.originalPath);
  EXPECT_EQ(back->time, entry.time);
  EXPECT_EQ(back->pid, entry.pid);
  EXPECT_EQ(back->instance, "a1b2");
  EXPECT_EQ(back->fileSize, 16);
  EXPECT_EQ(back->fileTime, 99);
  // An entry of an earlier version: no instance, no file record.
  const auto old = ParseRecoveryEntry("title=a\\n\npath=\ntime=1\npid=1\n");
  ASSERT_TRUE(old.has_value());
  // The backslash and the n stay two characters here, whereas the entry above gets its real
  // newline back: escapes are not decoded in the older form.
  EXPECT_EQ(old->title, "a\\n");
  EXPECT_EQ(old->instance, "");
  EXPECT_EQ(old->fileSize, -1);
  EXPECT_FALSE(ParseRecoveryEntry("title=a\npath=\ntime=1\n").has_value());
  EXPECT_FALSE(ParseRecoveryEntry("title=a\npath=\ntime=x\npid=1\n").has_value());
}

}  // namespace
}  // namespace bitquill
