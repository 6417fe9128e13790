#pragma once

namespace bitquill {

// Messages of a document file that cannot be read.
inline constexpr char kUnexpectedFileFormat[] = "Unexpected file format.";
inline constexpr char kFailedToOpenDocument[] = "Failed to open document.";

}  // namespace bitquill
