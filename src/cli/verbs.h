#pragma once

#include <string>
#include <vector>

namespace bitquill::cli {

// Each verb takes the words after its name and returns the exit code.
int RunNew(const std::vector<std::string>& words);
int RunInfo(const std::vector<std::string>& words);
int RunConvert(const std::vector<std::string>& words);
int RunExport(const std::vector<std::string>& words);
int RunImport(const std::vector<std::string>& words);
int RunSheet(const std::vector<std::string>& words);
int RunCapture(const std::vector<std::string>& words);

}  // namespace bitquill::cli
