#include "font/fileio.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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
    std::string reason;
    const Status status = WriteFileAtomically(path, std::vector<std::uint8_t>(100000, 1), &reason);
    const bool expected = !status.ok() && reason == std::strerror(EFBIG) &&
                          status.message() == "Cannot write \"" + path + "\": " + reason;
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
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically(path, std::vector<std::uint8_t>{1}, &reason).ok());
    EXPECT_EQ(reason, expected);
  }
  EXPECT_EQ(EntryCount(), 1u);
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
