#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace bitquill {

// The GUI's one writer of files: the bytes go to a temporary file beside
// `path`, which then replaces it, so a failed write leaves the old file as it
// was. On failure the user sees `failureMessage` with %1 the path and %2 the
// system's reason (an empty message shows nothing), and the result is false.
bool SaveFileAtomically(const QString& path, const std::vector<std::uint8_t>& bytes,
                        const QString& failureMessage);

}  // namespace bitquill
