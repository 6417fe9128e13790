#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace bitquill {

// The GUI's one writer of files: the bytes go to a temporary file beside
// `path`, forced to disk, which then replaces it, so a failed write leaves the
// old file as it was. On failure the user sees `failureMessage` (%1 the path)
// with the system's reason on a second line, and the result is false.
bool SaveFileAtomically(const QString& path, const std::vector<std::uint8_t>& bytes,
                        const QString& failureMessage);

}  // namespace bitquill
