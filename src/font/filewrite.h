#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "font/result.h"

namespace bitquill {

// Why a write failed, for callers that word their own message.
struct WriteFailure {
  std::string reason;     // the system's reason alone
  bool readOnly = false;  // refused: the file is read-only
};

// The copy of a hard-linked file's old content kept while it is rewritten.
inline constexpr char kOldCopySuffix[] = ".bq-old";

// Writes a file so that after a kill or a power cut its old content or the
// new one is there, whole. A symbolic link is followed and kept: the file it
// points to is written (a dangling link's target is made).
// - A regular file, or a missing one, is written into an unnamed temporary
//   file in its folder (or a locked one with a short hidden name where the
//   file system has no unnamed files), forced to disk, and renamed into
//   place, keeping the old file's permission bits and, where the process may,
//   its owner and group. Temporary files that killed writes left beside it
//   (unlocked ".bq-" and six letters) are removed first.
// - A regular file with several hard links keeps them: its old content is
//   copied to "NAME.bq-old", the new size reserved, the new content written
//   in place and forced to disk, then the copy removed. A copy left by a
//   killed write is never removed or replaced: `note` then says where it is.
// - A file in a folder the process cannot write is written in place after
//   its new size is reserved, without a copy.
// - Anything else that exists (a device, a FIFO) is opened and written.
// A read-only file (its owner's write bit clear) is refused with
// "\"PATH\" is read-only.". A failed write leaves the old content in place
// (or, for a hard-linked file, in its copy). The message names the file, or
// the folder it cannot be made in, and the reason.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           WriteFailure* failure = nullptr, std::string* note = nullptr);

// Removes the temporary files that killed writes left in `folder`: the
// unlocked ".bq-" names of six letters (a write in progress holds a lock).
void RemoveStrayTemporaryFiles(const std::string& folder);

}  // namespace bitquill
