#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// A recovery copy of unsaved work: a header ("BQRECOV1", the document's
// length, the packed length and a checksum of the document) before the
// document file's bytes packed with zstd, so a damaged copy is known.
inline constexpr char kRecoveryCopyDamaged[] = "The recovery copy is damaged.";

// Packs a document file's bytes (run off the GUI thread: it compresses).
std::vector<std::uint8_t> PackRecoveryCopy(std::span<const std::uint8_t> document);
// The same for a font's document file, written as it packs: no plain copy
// of the document is made.
std::vector<std::uint8_t> PackRecoveryCopy(const FontModel& font);

// The document file's bytes of a copy, or the damage message.
Result<std::vector<std::uint8_t>> UnpackRecoveryCopy(std::span<const std::uint8_t> copy);

// What the recovery index says of one copy.
struct RecoveryEntry {
  std::string title;         // the document's title (UTF-8)
  std::string originalPath;  // empty for an untitled document
  std::int64_t time = 0;     // when the copy was written, seconds since 1970
  std::int64_t pid = 0;      // the process that wrote it
  // The instance that wrote it, whose lock file says whether it still runs
  // (empty in copies of earlier versions, which go by `pid`).
  std::string instance;
  // The original file as it was when the copy was written: its size and
  // modification time (seconds since 1970), -1 without a file.
  std::int64_t fileSize = -1;
  std::int64_t fileTime = -1;
};

// The index entry as text ("key=value" lines) and back; nothing for text
// that is not one.
std::string FormatRecoveryEntry(const RecoveryEntry& entry);
std::optional<RecoveryEntry> ParseRecoveryEntry(std::string_view text);

}  // namespace bitquill
