#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "font/result.h"

namespace bitquill {

// True when the bytes begin as a gzip stream does.
bool IsGzip(std::span<const std::uint8_t> bytes);

// The bytes a gzip stream holds, refused with a message when the stream is
// damaged or would unpack to more than `limit` bytes.
Result<std::vector<std::uint8_t>> Gunzip(std::span<const std::uint8_t> bytes, std::size_t limit);

}  // namespace bitquill
