/*
 * Loads the sheet image codec from a shared library at run time. The library is looked up relative
 * to the running program's folder, not the working directory, and its one entry point hands back
 * the codec.
 */
#include "cli/sheetcodec.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace bitquill::cli {
namespace {

std::string ProgramFolder() {
  char path[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length. A failure
  // gives -1 and falls back to the current folder.
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) {
    return ".";
  }
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.find_last_of('/'));
}

}  // namespace

Result<const SheetImageCodec*> SheetCodec() {
  // Kept across calls, so the library is loaded once. A failed load leaves it null, and the next
  // call tries again.
  static const SheetImageCodec* codec = nullptr;
  if (codec != nullptr) {
    return codec;
  }
  const std::string library =
      ProgramFolder() + "/" BITQUILL_PLUGIN_RELATIVE_DIR "/libbitquill_sheetimage.so";
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    return Error{std::string("The image support cannot be loaded: ") + ::dlerror()};
  }
  using Entry = const SheetImageCodec* (*)();
  const auto entry = reinterpret_cast<Entry>(::dlsym(handle, "bitquill_sheet_image_codec"));
  if (entry == nullptr) {
    return Error{std::string("The image support cannot be loaded: ") + ::dlerror()};
  }
  codec = entry();
  return codec;
}

}  // namespace bitquill::cli
