#include "font/fileio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <fstream>

namespace bitquill {
namespace {

namespace fs = std::filesystem;

class FileIo : public testing::Test {
 protected:
  void SetUp() override {
    dir =
        fs::temp_directory_path() / ("bitquill-fileio-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::size_t EntryCount() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
  }

  fs::path dir;
};

TEST_F(FileIo, WritesThenReadsBackTheSameBytes) {
  const std::vector<std::uint8_t> bytes = {0, 1, 2, 0xFF, 0x80};
  const std::string path = dir / "a.bqd";
  ASSERT_TRUE(WriteFileAtomically(path, bytes).ok());
  const auto read = ReadFileBytes(path);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value(), bytes);
  EXPECT_EQ(EntryCount(), 1u);  // no temporary file left
}

TEST_F(FileIo, ReplacingKeepsTheExistingFilesPermissions) {
  const std::string path = dir / "a.bqd";
  ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>{1}).ok());
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>{2, 3}).ok());
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
  EXPECT_EQ(ReadFileBytes(path).value(), (std::vector<std::uint8_t>{2, 3}));
}

TEST_F(FileIo, FailedWriteLeavesNoFileBehind) {
  const std::string missingDir = dir / "missing" / "a.bqd";
  const Status status = WriteFileAtomically(missingDir, std::vector<std::uint8_t>{1});
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("missing/a.bqd"), std::string::npos) << status.message();

  // The target is a directory: the rename fails and the temporary file is removed.
  const fs::path target = dir / "target";
  fs::create_directories(target / "inside");
  EXPECT_FALSE(WriteFileAtomically(target, std::vector<std::uint8_t>{1}).ok());
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  EXPECT_EQ(EntryCount(), 1u);
}

// A write the system refuses halfway (the file size limit of a child process)
// keeps the old file whole and leaves no temporary file.
TEST_F(FileIo, AWriteCutShortByTheFileSizeLimitKeepsTheOldFile) {
  const std::string path = dir / "font.bqd";
  ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>(100, 7)).ok());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of killing
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    WriteFailure failure;
    const Status status = WriteFileAtomically(path, std::vector<std::uint8_t>(100000, 1), &failure);
    const bool expected = !status.ok() && failure.reason == std::strerror(EFBIG) &&
                          status.message() == "Cannot write \"" + path + "\": " + failure.reason;
    ::_exit(expected ? 0 : 1);
  }
  int wstatus = 0;
  ASSERT_EQ(::waitpid(child, &wstatus, 0), child);
  ASSERT_TRUE(WIFEXITED(wstatus));
  EXPECT_EQ(WEXITSTATUS(wstatus), 0);
  EXPECT_EQ(ReadFileBytes(path).value(), std::vector<std::uint8_t>(100, 7));
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FileIo, AFolderThatIsAFileOrHasGoneIsRefusedWithItsReason) {
  const std::string file = dir / "plain";
  ASSERT_TRUE(WriteFileAtomically(file, std::vector<std::uint8_t>{1}).ok());
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{file + "/a.bqd", "Not a directory"},
               {(dir / "gone" / "a.bqd").string(), "No such file or directory"}};
  for (const auto& [path, expected] : cases) {
    WriteFailure failure;
    EXPECT_FALSE(WriteFileAtomically(path, std::vector<std::uint8_t>{1}, &failure).ok());
    EXPECT_EQ(failure.reason, expected);
  }
  EXPECT_EQ(EntryCount(), 1u);
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What each kind of existing file becomes when written: a link is followed
// and kept, a device or FIFO is written in place, a read-only file refused,
// hard links kept, a name of 255 bytes written; never a stray temporary file.
TEST_F(FileIo, EachKindOfTargetIsWrittenAsItShouldBe) {
  const std::vector<std::uint8_t> bytes = {'n', 'e', 'w'};
  // regular, with its mode
  const fs::path regular = dir / "regular";
  std::ofstream(regular) << "old";
  ::chmod(regular.c_str(), 0604);
  ASSERT_TRUE(WriteFileAtomically(regular, bytes).ok());
  EXPECT_EQ(Contents(regular), "new");
  EXPECT_EQ(fs::status(regular).permissions(), fs::perms(0604));
  // a symbolic link (relative) to a file: the file is written, the link stays
  fs::create_directories(dir / "sub");
  std::ofstream(dir / "sub" / "target") << "old";
  fs::create_symlink("sub/target", dir / "link");
  ASSERT_TRUE(WriteFileAtomically(dir / "link", bytes).ok());
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(Contents(dir / "sub" / "target"), "new");
  // a dangling link makes the file it points to
  fs::create_symlink("made", dir / "dangling");
  ASSERT_TRUE(WriteFileAtomically(dir / "dangling", bytes).ok());
  EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
  EXPECT_EQ(Contents(dir / "made"), "new");
  // a FIFO is written, not replaced
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t reader = ::fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) {
    ::_exit(Contents(fifo) == "new" ? 0 : 1);
  }
  EXPECT_TRUE(WriteFileAtomically(fifo, bytes).ok());
  int wstatus = 0;
  ASSERT_EQ(::waitpid(reader, &wstatus, 0), reader);
  EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);
  EXPECT_TRUE(fs::is_fifo(fifo));
  // a character device (the null device, made here when the process may)
  const fs::path device = dir / "null";
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
    EXPECT_TRUE(WriteFileAtomically(device, bytes).ok());
    EXPECT_TRUE(fs::is_character_file(device));
  } else {
    EXPECT_TRUE(WriteFileAtomically("/dev/null", bytes).ok());
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
  }
  // read-only: refused by its mode, root too
  const fs::path readOnly = dir / "read-only";
  std::ofstream(readOnly) << "old";
  ::chmod(readOnly.c_str(), 0444);
  WriteFailure failure;
  const Status refused = WriteFileAtomically(readOnly, bytes, &failure);
  EXPECT_EQ(refused.message(), "\"" + readOnly.string() + "\" is read-only.");
  EXPECT_TRUE(failure.readOnly);
  EXPECT_EQ(Contents(readOnly), "old");
  // hard links: both names see the new content
  const fs::path first = dir / "first";
  std::ofstream(first) << "old";
  fs::create_hard_link(first, dir / "second");
  ASSERT_TRUE(WriteFileAtomically(first, bytes).ok());
  EXPECT_EQ(Contents(dir / "second"), "new");
  EXPECT_EQ(fs::hard_link_count(first), 2u);
  // a name of 255 bytes
  const fs::path longName = dir / std::string(255, 'x');
  ASSERT_TRUE(WriteFileAtomically(longName, bytes).ok());
  EXPECT_EQ(Contents(longName), "new");
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".bq-")) << entry.path();
  }
}

// A child writing a 16.8 MB file, killed at random moments: the file is the
// old or the new one, whole, every time; stray temporary files are counted.
// In memory (/dev/shm) where there is one: on a disk each kill waits for the
// write's sync, a second a round. BITQUILL_KILL_ROUNDS sets the rounds (50).
TEST_F(FileIo, KilledWritesLeaveTheOldOrTheNewFileWhole) {
  const fs::path folder =
      fs::is_directory("/dev/shm") ? fs::path("/dev/shm") / dir.filename() : dir;
  fs::create_directories(folder);
  const fs::path path = folder / "font.bqd";
  const char* roundsText = std::getenv("BITQUILL_KILL_ROUNDS");
  const int rounds = roundsText != nullptr ? std::atoi(roundsText) : 50;
  const std::vector<std::uint8_t> oldBytes(16'800'000, 'o');
  const std::vector<std::uint8_t> newBytes(16'800'000, 'n');
  ASSERT_TRUE(WriteFileAtomically(path, oldBytes).ok());
  int strays = 0;
  for (int round = 0; round < rounds; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        (void)WriteFileAtomically(path, round % 2 == 0 ? newBytes : oldBytes);
      }
    }
    ::usleep(static_cast<useconds_t>(1000 + (round * 7919) % 40000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const auto contents = ReadFileBytes(path);
    ASSERT_TRUE(contents.ok()) << round;
    ASSERT_TRUE(contents.value() == oldBytes || contents.value() == newBytes) << round;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with(".bq-")) {
        ++strays;
      }
    }
    RemoveStrayTemporaryFiles(folder);
  }
  fs::remove_all(folder);
  std::printf("stray temporary files after %d kills: %d\n", rounds, strays);
  EXPECT_LE(strays, rounds / 10);
}

// A hard-linked file keeps its links, and its old content stays reachable:
// a write that cannot finish fails before it overwrites anything, a killed
// one leaves the old content in "NAME.bq-old", which the next write names
// and never removes.
TEST_F(FileIo, AHardLinkedFileNeverLosesItsOldContent) {
  const std::string path = dir / "font.bqd";
  const std::string copy = path + kOldCopySuffix;
  ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>(100, 7)).ok());
  fs::create_hard_link(path, dir / "other.bqd");
  // No room for the new content (the file size limit): nothing changes.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(WriteFileAtomically(path, std::vector<std::uint8_t>(100000, 1)).ok() ? 1 : 0);
  }
  int wstatus = 0;
  ASSERT_EQ(::waitpid(child, &wstatus, 0), child);
  EXPECT_EQ(WEXITSTATUS(wstatus), 0);
  EXPECT_EQ(ReadFileBytes(dir / "other.bqd").value(), std::vector<std::uint8_t>(100, 7));
  // A write that finishes leaves no copy and keeps both names.
  std::string note;
  ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>(50, 8), nullptr, &note).ok());
  EXPECT_EQ(note, "");
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_EQ(ReadFileBytes(dir / "other.bqd").value(), std::vector<std::uint8_t>(50, 8));
  // A copy a killed write left is named, and kept.
  std::ofstream(copy) << "older";
  ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>(60, 9), nullptr, &note).ok());
  EXPECT_EQ(note, "An earlier copy of \"" + path + "\" is kept as \"" + copy + "\".");
  EXPECT_EQ(Contents(copy), "older");
  EXPECT_EQ(fs::hard_link_count(path), 2u);
}

// Killed at random moments, a write to a hard-linked file leaves the old
// content or the new one whole, in the file or in its copy.
// BITQUILL_KILL_ROUNDS sets the rounds (50).
TEST_F(FileIo, KilledWritesToAHardLinkedFileKeepTheOldOrTheNewContent) {
  const fs::path folder =
      fs::is_directory("/dev/shm") ? fs::path("/dev/shm") / dir.filename() : dir;
  fs::create_directories(folder);
  const fs::path path = folder / "font.bqd";
  const fs::path copy = folder / (std::string("font.bqd") + kOldCopySuffix);
  const char* roundsText = std::getenv("BITQUILL_KILL_ROUNDS");
  const int rounds = roundsText != nullptr ? std::atoi(roundsText) : 50;
  const std::vector<std::uint8_t> oldBytes(4'000'000, 'o');
  const std::vector<std::uint8_t> newBytes(3'000'000, 'n');
  ASSERT_TRUE(WriteFileAtomically(path, oldBytes).ok());
  fs::create_hard_link(path, folder / "link.bqd");
  int torn = 0;
  for (int round = 0; round < rounds; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) {
        (void)WriteFileAtomically(path, i % 2 == 0 ? newBytes : oldBytes);
      }
    }
    ::usleep(static_cast<useconds_t>(1000 + (round * 7919) % 20000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const auto contents = ReadFileBytes(folder / "link.bqd");
    ASSERT_TRUE(contents.ok()) << round;
    if (contents.value() != oldBytes && contents.value() != newBytes) {
      ++torn;
      const auto kept = ReadFileBytes(copy);
      ASSERT_TRUE(kept.ok()) << round << ": a torn file and no copy";
      ASSERT_TRUE(kept.value() == oldBytes || kept.value() == newBytes) << round;
      // Put back, as the user would from the copy, for the next round.
      ASSERT_TRUE(WriteFileAtomically(path, kept.value()).ok());
    }
    fs::remove(copy);
    EXPECT_EQ(fs::hard_link_count(path), 2u);
  }
  fs::remove_all(folder);
  std::printf("torn files after %d kills, each with its copy whole: %d\n", rounds, torn);
}

// Temporary files of killed writes (unlocked, ".bq-" and six letters) go
// with the next write beside them; a write in progress (locked) and other
// names stay.
TEST_F(FileIo, AWriteRemovesTheTemporaryFilesOfKilledWrites) {
  for (const char* name : {".bq-abcDE1", ".bq-locked", ".bq-old", ".bq-toolong1", "keep"}) {
    std::ofstream(dir / name) << "x";
  }
  const int held = ::open((dir / ".bq-locked").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ASSERT_TRUE(WriteFileAtomically(dir / "font.bqd", std::vector<std::uint8_t>(3, 1)).ok());
  EXPECT_FALSE(fs::exists(dir / ".bq-abcDE1"));
  for (const char* name : {".bq-locked", ".bq-old", ".bq-toolong1", "keep", "font.bqd"}) {
    EXPECT_TRUE(fs::exists(dir / name)) << name;
  }
  ::close(held);
}

TEST_F(FileIo, ReadingAMissingFileOrADirectoryFails) {
  EXPECT_FALSE(ReadFileBytes(dir / "none.bqd").ok());
  EXPECT_FALSE(ReadFileBytes(dir).ok());
}

TEST_F(FileIo, ReadsAnEmptyFile) {
  const std::string path = dir / "empty";
  std::ofstream(path).close();
  const auto read = ReadFileBytes(path);
  ASSERT_TRUE(read.ok());
  EXPECT_TRUE(read->empty());
}

}  // namespace
}  // namespace bitquill
