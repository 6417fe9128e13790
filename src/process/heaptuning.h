#pragma once

namespace bitquill {

// Tells the C allocator to keep freed large blocks for reuse instead of
// handing them back to the system at once. A 128 x 128 font is 16.8 MB in
// 256 blocks; returning them after each read or undo makes the next one pay
// for thousands of fresh page faults (tens of milliseconds). Call once at start.
void KeepFreedMemoryForReuse();

}  // namespace bitquill
