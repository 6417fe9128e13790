#pragma once

namespace bitquill {

// Tells the C allocator to keep freed large blocks for reuse and to grow the
// heap in large, huge-page-backed steps. A 128 x 128 font is 16.8 MB in 256
// blocks; without it a short command pays a page fault for every page it
// touches. bitquill-cli calls it once at start: on a 128 x 128 font, measured
// with hyperfine in one run (30 runs each, static release build), `export
// --format binary` takes 48.6 ms with it and 84.3 ms without (42 % less),
// `info` 23.4 ms and 48.4 ms, `convert` 82.0 ms and 141.0 ms. The editor does
// not call it: a long session would keep every freed block.
void KeepFreedMemoryForReuse();

}  // namespace bitquill
