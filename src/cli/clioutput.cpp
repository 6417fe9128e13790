/*
 * Carries a verb's bytes, text and messages out through C stdio and turns refusals into exit
 * codes. The functions that check an option print the problem themselves and return the code, so a
 * caller only hands it on; an empty optional means go on. Results go to standard output and
 * messages to standard error, which keeps a piped document free of notes. The verb and input path
 * remembered in one static record supply the wording of later messages, so they have to be set
 * before the work that may fail.
 */
#include "cli/clioutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cliargs.h"
#include "font/fileio.h"

namespace bitquill::cli {

Status WriteOutput(const std::optional<std::string>& path, std::span<const std::uint8_t> bytes) {
  // A path of "-" means standard output, just as no path does.
  if (path && *path != "-") {
    std::string note;
    Status written = WriteFileAtomically(*path, bytes, nullptr, &note);
    // The note is printed whether or not the write succeeded; only the status tells the caller how
    // it went.
    if (!note.empty()) {
      PrintErr(note + '\n');
    }
    return written;
  }
  // An empty span may have no data pointer, which fwrite must not see.
  if ((!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) ||
      std::fflush(stdout) != 0) {
    // Reached by a short write or by a failed flush: stdio may hold the bytes in its buffer, so a
    // full disk can show only at the flush.
    return Error{std::string("Cannot write to standard output: ") + std::strerror(errno)};
  }
  return Status::Ok();
}

void PrintOut(std::string_view text) {
  // The count written is not looked at here; InfoVerb asks fflush and ferror once at its end
  // instead.
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void PrintErr(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
}

int Fail(const std::string& message) {
  PrintErr(message + '\n');
  return kExitFailure;
}

std::optional<int> RefuseRange(const std::string& text,
                               const std::pair<std::string, std::string>& ends,
                               const SlotCharacters& characters) {
  // Asked first because the two refusals end differently: a character outside the set is a
  // failure, malformed text a usage error.
  if (const auto outside = CodeProblem("--range", text, characters)) {
    return Fail(*outside);
  }
  if (const auto malformed = RangeProblem("--range", text, ends)) {
    return UsageError(*malformed);
  }
  return std::nullopt;
}

std::optional<int> ReadPageNumber(const Arguments& args, int& page) {
  if (const auto text = args.Value("--page")) {
    const std::optional<long long> number = ParseInteger(*text);
    // The bounds are tested before the cast to int: 1 and 65536 pass, 0 and 65537 do not. Whether
    // the font has that page is for the caller to check.
    if (!number || *number < 1 || *number > 65536) {
      return UsageError("--page: \"" + *text + "\" is not a page number");
    }
    page = static_cast<int>(*number);
  }
  return std::nullopt;
}

std::optional<int> ReadSlotRange(const Arguments& args, const SlotCharacters& characters,
                                 int& first, int& last) {
  const auto range = args.Value("--range");
  if (!range) {
    return std::nullopt;
  }
  if (const auto outside = CodeProblem("--range", *range, characters)) {
    return Fail(*outside);
  }
  const auto ends = SplitRange(*range, characters);
  const auto from = ends ? ParseInteger(ends->first) : std::nullopt;
  const auto to = ends ? ParseInteger(ends->second) : std::nullopt;
  // Three comparisons bound both ends, since a start no greater than an end within the limit is
  // within it too. Ends of 200 and 100 fail the last one, 300 and 400 the second.
  if (!from || !to || *from < 0 || *to > kCharCount - 1 || *from > *to) {
    return UsageError("--range: \"" + *range + "\" is not a range of codes 0 to 255");
  }
  // Written only after all the checks, so a refusal leaves the caller's values alone.
  first = static_cast<int>(*from);
  last = static_cast<int>(*to);
  return std::nullopt;
}

void SayIfEmpty(int first, int last) {
  // Only a note: the caller carries on with its empty range.
  if (first > last) {
    PrintErr("No characters in " + std::to_string(first) + ".." + std::to_string(last) + ".\n");
  }
}

int UsageError() {
  PrintErr(UsageText());
  return kExitUsage;
}

namespace {

// What the command line runs, remembered for its messages.
struct Running {
  std::string verb;
  std::string input;  // the file being read
};

Running& Run() {
  // Built on the first call and kept for the whole run, so the setters and the messages see one
  // record.
  static Running running;
  return running;
}

}  // namespace

void RememberVerb(const std::string& verb) {
  Run().verb = verb;
}

void RememberInput(const std::string& path) {
  Run().input = path;
}

int OutOfMemory() {
  // Nothing is allocated here: the message goes out in pieces.
  const std::string& path = Run().input;
  if (path.empty()) {
    std::fputs("Not enough memory.\n", stderr);
  } else {
    std::fputs("Not enough memory to read \"", stderr);
    std::fputs(path.c_str(), stderr);
    std::fputs("\".\n", stderr);
  }
  return kExitFailure;
}

int UsageError(const std::string& reason) {
  // With no verb remembered yet, the pointer names the general help.
  const std::string help = Run().verb.empty() ? "help" : "help " + Run().verb;
  PrintErr("bitquill-cli: " + reason + "\nTry 'bitquill-cli " + help + "'.\n");
  return kExitUsage;
}

const char* UsageText() {
  return "Usage:\n"
         "  bitquill-cli new [--size WxH] [-o OUT.bqd]\n"
         "  bitquill-cli info FILE.bqd\n"
         "  bitquill-cli convert FILE.bqd [-o OUT.bqd]\n"
         "  bitquill-cli export FILE.bqd --format F [--scan S] [--unit 1|2|4] [--bpp 1|2|4|8]\n"
         "      [--range A-B] [--header] [--width-table] [--offset-table] [--width-prefix]\n"
         "      [--variable] [--line-units] [--pad-first] [-o OUT]\n"
         "      F: propeller-hex, propeller-binary, c, asm8088, binary\n"
         "  bitquill-cli export FILE.bqd --format bdf|psf|gfx [--codepage "
         "latin1|default|parallax|N]\n"
         "      [--range A-B] [-o OUT]\n"
         "      S: tl-h (default), tl-v, tr-h, tr-v, bl-h, bl-v, br-h, br-v\n"
         "  bitquill-cli export FILE.bqd --preset hires|xml|rom [-o OUT]\n"
         "  bitquill-cli import hires|xml|rgb|sheet INPUT [--into FILE.bqd] -o OUT.bqd\n"
         "  bitquill-cli import bdf|pcf|psf INPUT [--codepage latin1|default|parallax|N] -o "
         "OUT.bqd\n"
         "  bitquill-cli import table INPUT --format F --size WxH [--scan S] [--unit 1|2|4]\n"
         "      [--bpp 1|2|4|8] [--line-units] [--pad-first] [--width-table] [--offset-table]\n"
         "      [--width-prefix] [--variable] [--header] [--first CODE] [--count N] [--skip K]\n"
         "      [--into FILE.bqd] -o OUT.bqd\n"
         "  bitquill-cli sheet FILE.bqd -o OUT.png|OUT.bmp\n"
         "  bitquill-cli capture [--into FILE.bqd] -o OUT.bqd [--face NAME | --font-file PATH]\n"
         "      [--height PX | "
         "--points PT]\n"
         "      [--quality TEXT] [--weight TEXT] [--italic] [--underline] [--strikeout] "
         "[--variable]\n"
         "      [--codepage default|parallax|N] [--range A-B] [--size WxH|auto | --keep-size]\n"
         "      [--chars LIST | --text TEXT | --text-file FILE]\n"
         "  bitquill-cli chars FILE.bqd [--set LIST | --codepage CP] [--range A-B] [-o OUT.bqd]\n"
         "  bitquill-cli pages FILE.bqd\n"
         "  bitquill-cli merge FIRST.bqd OTHER.bqd... [--replace] [-o OUT.bqd]\n"
         "  bitquill-cli fonts\n"
         "  bitquill-cli transform FILE.bqd OP [OP OPTIONS] [--range A-B] [-o OUT.bqd]\n"
         "\n"
         "Without -o the result goes to standard output. bitquill-cli help VERB says more.\n";
}

}  // namespace bitquill::cli
