/*
 * Starts a program directly, without a shell, collects its two output streams in temporary files,
 * waits for it to end and returns the exit code with both texts. Files instead of pipes let the
 * child write any amount without blocking while nobody reads. The fixture methods give each test
 * an empty folder and remove it afterwards.
 */
#include "cli/clirun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace bitquill::test {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string ReadText(const std::string& path) {
  return Slurp(path);
}

CliRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
  char outName[] = "/tmp/bitquill-cli-out-XXXXXX";
  char errName[] = "/tmp/bitquill-cli-err-XXXXXX";
  const int outFd = ::mkstemp(outName);
  const int errFd = ::mkstemp(errName);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);

  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `words`, so the loop takes references and the vector
  // must stay unchanged until the spawn.
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  CliRun run;
  pid_t pid = 0;
  if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, the same value CliRun starts with and keeps when the
    // spawn fails.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(outFd);
  ::close(errFd);
  run.out = Slurp(outName);
  run.err = Slurp(errName);
  ::unlink(outName);
  ::unlink(errName);
  return run;
}

CliRun RunCli(const std::vector<std::string>& args) {
  return RunProgram(BITQUILL_CLI, args);
}

void TempDirTest::SetUp() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps test programs running at the same time apart, and the test's names do so
  // within one program. A leftover folder with the same name is cleared first.
  dir = std::filesystem::temp_directory_path() / ("bitquill-" + std::to_string(::getpid()) + "-" +
                                                  test->test_suite_name() + "-" + test->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
}

void TempDirTest::TearDown() {
  std::filesystem::remove_all(dir);
}

}  // namespace bitquill::test
