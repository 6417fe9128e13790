#pragma once

#include <string>
#include <vector>

namespace bitquill::cli {

// Each verb takes the words after its name and returns the exit code.
int NewVerb(const std::vector<std::string>& words);
int InfoVerb(const std::vector<std::string>& words);
int ConvertVerb(const std::vector<std::string>& words);
int ExportVerb(const std::vector<std::string>& words);
int ImportVerb(const std::vector<std::string>& words);
// "import table": the words after "import".
int ImportTableVerb(const std::vector<std::string>& words);
int SheetVerb(const std::vector<std::string>& words);
int CaptureVerb(const std::vector<std::string>& words);
// The installed font families, one per line: the capture dialog's list.
int FontsVerb(const std::vector<std::string>& words);
// The slots' characters: listed, or set from a list or a code page.
int CharsVerb(const std::vector<std::string>& words);
// The characters of further fonts added to the first.
int MergeVerb(const std::vector<std::string>& words);
// The pages of 256 slots and the characters each holds.
int PagesVerb(const std::vector<std::string>& words);
// One operation on many glyphs: flips, shift, bold, resize of the cell, ...
int TransformVerb(const std::vector<std::string>& words);

}  // namespace bitquill::cli
