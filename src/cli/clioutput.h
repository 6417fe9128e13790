#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <string_view>
#include <utility>
#include "font/fontmodel.h"

#include "font/result.h"

namespace bitquill::cli {

struct Arguments;

// Writes a verb's result to the file named with -o (through a temporary file
// and a rename) or, without -o, to standard output.
Status WriteOutput(const std::optional<std::string>& path, std::span<const std::uint8_t> bytes);

// Prints text on standard output or standard error, through C stdio: the
// tool links no C++ streams, whose set-up every run would pay for.
void PrintOut(std::string_view text);
void PrintErr(std::string_view text);

// Prints a failure's message as one line on stderr; returns the failure exit code.
int Fail(const std::string& message);

// Prints the usage text on stderr; returns the usage exit code.
int UsageError();
// A usage error of the verb run: one line that says what is wrong, then
// where help is ("Try 'bitquill-cli help export'."); returns the usage exit code.
int UsageError(const std::string& reason);
// The verb the command line runs, for the usage errors' pointer to its help.
void RememberVerb(const std::string& verb);
// The input file the verb is reading, for the message when memory runs out.
void RememberInput(const std::string& path);
// "Not enough memory to read "PATH"." (or "Not enough memory." before any
// input) on stderr; returns the failure exit code.
int OutOfMemory();

// A --range whose text names a character outside the document's (a failure)
// or is no code (a usage error) is said: the exit code; nothing when it reads.
std::optional<int> RefuseRange(const std::string& text,
                               const std::pair<std::string, std::string>& ends,
                               const SlotCharacters& characters = Latin1Characters());
// The slots a --range names among a page's characters, into first and last
// (left as they are without one), or the exit code of its refusal: a
// character outside them, or no range of codes 0 to 255.
// --page N (1: the first) as `page`; a malformed number is a usage error,
// its exit code returned. Unchanged when the option is not given.
std::optional<int> ReadPageNumber(const Arguments& args, int& page);
std::optional<int> ReadSlotRange(const Arguments& args, const SlotCharacters& characters,
                                 int& first, int& last);
// "No characters in 200..100." on stderr when the range holds none.
void SayIfEmpty(int first, int last);

// The usage text of every verb.
const char* UsageText();

}  // namespace bitquill::cli
