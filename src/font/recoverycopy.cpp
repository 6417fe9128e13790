/*
 * Turns a document into a checked, compressed block of bytes and back, and an index entry into
 * lines of text and back. Both ways of packing go through PackPieces, which compresses and
 * checksums each piece in the same pass and fills in the header last. Unpacking tests the header
 * before it allocates, then the length and checksum of the result. The text side relies on
 * escaping, since a raw newline inside a value would end its line early.
 */
#include "font/recoverycopy.h"

#include <zstd.h>

#include <charconv>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "font/documentfile.h"
#include "font/zstdframe.h"

namespace bitquill {
namespace {

constexpr char kMagic[8] = {'B', 'Q', 'R', 'E', 'C', 'O', 'V', '1'};
constexpr std::size_t kHeaderSize = 8 + 8 + 8 + 8;
// A document of the largest font is under 17 MB; a copy never unpacks to more.
constexpr std::uint64_t kMaxDocumentSize = std::uint64_t{64} << 20;

constexpr std::uint64_t kChecksumStart = 0xcbf29ce484222325ull;  // FNV-1a

// Passing the previous result as `hash` carries the sum on, so a document hashed in pieces gives
// the same value as one hashed whole.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes, std::uint64_t hash = kChecksumStart) {
  for (const std::uint8_t byte : bytes) {
    hash = (hash ^ byte) * 0x100000001b3ull;
  }
  return hash;
}

// Lowest byte first whatever the machine's byte order: 0x0102 is stored as 02 01 and then six zero
// bytes. GetU64 reads the same order.
void PutU64(std::uint8_t* out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    out[i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

std::uint64_t GetU64(const std::uint8_t* in) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) {
    value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  }
  return value;
}

}  // namespace

// Packs a document `size` bytes long that `write` hands over piece by piece.
std::vector<std::uint8_t> PackPieces(std::size_t size,
                                     const std::function<void(const ByteSink&)>& write) {
  // The packed bytes grow as zstd makes them: no buffer of the document's
  // worst-case packed size is filled first.
  const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(),
                                                                        ZSTD_freeCCtx);
  if (context == nullptr) {
    throw std::bad_alloc();
  }
  // The header's bytes are reserved first, because the frame writer appends behind them.
  std::vector<std::uint8_t> copy(kHeaderSize);
  ZstdFrameWriter frame(context.get(), 1, size, copy);
  std::uint64_t checksum = kChecksumStart;
  write([&frame, &checksum](std::span<const std::uint8_t> piece) {
    frame.Add(piece);
    checksum = Checksum(piece, checksum);
  });
  // The packed length is known only once the frame has ended, and appending may move the vector's
  // memory, so the header is written after this.
  frame.Finish();
  std::memcpy(copy.data(), kMagic, 8);
  PutU64(copy.data() + 8, size);
  PutU64(copy.data() + 16, copy.size() - kHeaderSize);
  PutU64(copy.data() + 24, checksum);
  return copy;
}

std::vector<std::uint8_t> PackRecoveryCopy(std::span<const std::uint8_t> document) {
  return PackPieces(document.size(), [document](const ByteSink& sink) { sink(document); });
}

std::vector<std::uint8_t> PackRecoveryCopy(const FontModel& font) {
  // DocumentSize must equal the sum of the pieces written: the frame is promised that many bytes,
  // and the header records it.
  return PackPieces(DocumentSize(font),
                    [&font](const ByteSink& sink) { WriteDocumentPieces(font, sink); });
}

Result<std::vector<std::uint8_t>> UnpackRecoveryCopy(std::span<const std::uint8_t> copy) {
  // The size test comes first: it keeps the header reads in bounds and the subtraction below from
  // wrapping round.
  if (copy.size() < kHeaderSize || std::memcmp(copy.data(), kMagic, 8) != 0) {
    return Error{kRecoveryCopyDamaged};
  }
  const std::uint64_t length = GetU64(copy.data() + 8);
  const std::uint64_t packed = GetU64(copy.data() + 16);
  // The length is checked before the buffer is made, so a damaged header cannot ask for a huge
  // allocation.
  if (length > kMaxDocumentSize || packed != copy.size() - kHeaderSize) {
    return Error{kRecoveryCopyDamaged};
  }
  std::vector<std::uint8_t> document(static_cast<std::size_t>(length));
  const std::size_t unpacked = ZSTD_decompress(
      document.data(), document.size(), copy.data() + kHeaderSize, copy.size() - kHeaderSize);
  // A frame that unpacks to fewer bytes than the header says is refused as well, before the
  // checksum is compared.
  if (ZSTD_isError(unpacked) || unpacked != length ||
      Checksum(document) != GetU64(copy.data() + 24)) {
    return Error{kRecoveryCopyDamaged};
  }
  return document;
}

namespace {

// One value a line, kept exactly: a newline, a carriage return and the
// backslash itself are written as \n, \r and \\.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\\' ? "\\\\" : std::string(1, c);
  }
  return out;
}

std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Taking the pair together keeps an escaped backslash from joining the letter after it:
    // C:\\new gives C:\new, not a newline. A lone backslash at the end stays as it is.
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[++i];
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

constexpr std::string_view kEscapedMark = "escaped=1\n";

}  // namespace

std::string FormatRecoveryEntry(const RecoveryEntry& entry) {
  // The mark has to come first, as the parser looks for it only at the start of the text.
  return std::string(kEscapedMark) + "title=" + Escaped(entry.title) +
         "\npath=" + Escaped(entry.originalPath) + "\ntime=" + std::to_string(entry.time) +
         "\npid=" + std::to_string(entry.pid) + "\ninstance=" + Escaped(entry.instance) +
         "\nfilesize=" + std::to_string(entry.fileSize) +
         "\nfiletime=" + std::to_string(entry.fileTime) + "\n";
}

std::optional<RecoveryEntry> ParseRecoveryEntry(std::string_view text) {
  RecoveryEntry entry;
  int found = 0;
  // Entries of earlier versions hold their values as they are.
  const bool escaped = text.starts_with(kEscapedMark);
  const auto valueOf = [escaped](std::string_view value) {
    return escaped ? Unescaped(value) : std::string(value);
  };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline is still read; the text then becomes empty and the loop ends.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      continue;
    }
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    // The whole value must be a number: "12x" is refused, and so is an empty value.
    const auto number = [value](std::int64_t& out) {
      const auto [ptr, error] = std::from_chars(value.data(), value.data() + value.size(), out);
      return error == std::errc() && ptr == value.data() + value.size();
    };
    if (key == "title") {
      entry.title = valueOf(value);
      found |= 1;
    } else if (key == "path") {
      entry.originalPath = valueOf(value);
      found |= 2;
    } else if (key == "time" && number(entry.time)) {
      found |= 4;
    } else if (key == "pid" && number(entry.pid)) {
      found |= 8;
    } else if (key == "instance") {
      entry.instance = valueOf(value);
    } else if (key == "filesize") {
      number(entry.fileSize);
    } else if (key == "filetime") {
      number(entry.fileTime);
    }
  }
  // The bits of title, path, time and pid add up to 1 + 2 + 4 + 8 = 15, so all four must be
  // present. The other keys are optional and keep their defaults, and unknown keys are passed
  // over.
  if (found != 15) {
    return std::nullopt;
  }
  return entry;
}

}  // namespace bitquill
