#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "font/result.h"

namespace bitquill {

// Largest file the program reads whole; a document of the largest font is under 17 MB.
inline constexpr std::uint64_t kMaxReadFileSize = std::uint64_t{1} << 30;

// Reads a whole file. Fails with a message naming the file and the reason.
Result<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

// Writes a file through a temporary file beside it, forced to disk, then
// renamed into place and the folder synced: after a power cut the file is
// either the old one or the new one, whole. A failed write leaves the old file
// as it was and no temporary file. An existing file keeps its permissions.
// The message names the file and the reason; `reason`, when given, receives
// the system's reason alone.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           std::string* reason = nullptr);

}  // namespace bitquill
