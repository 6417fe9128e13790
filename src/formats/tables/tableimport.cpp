/*
 * Rebuilds glyphs from an exported data table and writes them into a font. The public read
 * functions wrap the input in a TextSource (parsed numbers) or a ByteSource (raw bytes), and the
 * Read template treats both alike through the same set of methods. Read checks the layout, skips,
 * lets a header overwrite parts of the layout, takes the width and offset tables, and then
 * collects units glyph by glyph. The TableGlyphs it returns carries the layout as finally used,
 * and TableInk and ApplyTable unpack with that layout.
 */
#include "formats/tables/tableimport.h"

#include <algorithm>
#include <array>

#include "formats/tables/tablesyntax.h"

namespace bitquill {
namespace {

constexpr std::array<std::uint8_t, 4> kHeaderBytes = {'B', 'Q', 'D', '1'};
// The fields after the four mark bytes, one byte each: 4 + 8 = 12, which agrees with
// kExportHeaderBytes.
constexpr int kHeaderFields = 8;

std::string UnitName(int bits) {
  return bits == 8 ? "a byte" : bits == 16 ? "a word" : "a long";
}

// The numbers of a source text, one value per number.
class TextSource {
 public:
  explicit TextSource(TableNumbers numbers) : numbers_(std::move(numbers)) {}

  // One number is one value whatever its size, so the bit count is ignored; it is there because
  // Read calls both sources the same way.
  std::size_t Remaining(int /*bits*/) const { return numbers_.numbers.size() - next_; }
  bool Skip(std::size_t count) {
    // A failed skip leaves the position where it was.
    if (count > Remaining(8)) {
      return false;
    }
    next_ += count;
    return true;
  }
  std::size_t Position() const { return next_; }
  void Rewind(std::size_t position) { next_ = position; }
  // The mark as characters ('B','Q','D','1'), or as the four numbers of
  // those bytes (a C header array), which it then passes.
  bool TakeHeaderMark() {
    // The parser notes a character mark by the index of the number that follows it. The mark
    // itself is no number, so next_ stays put: a mark at the very start is noted as 0 and matches
    // next_ == 0.
    if (std::find(numbers_.headerMarks.begin(), numbers_.headerMarks.end(), next_) !=
        numbers_.headerMarks.end()) {
      return true;
    }
    // The size test has to come first, because std::equal reads four numbers from next_ on without
    // a bound of its own.
    if (Remaining(8) < kHeaderBytes.size() ||
        !std::equal(kHeaderBytes.begin(), kHeaderBytes.end(), numbers_.numbers.begin() + next_,
                    [](std::uint8_t mark, const TableNumber& number) {
                      return !number.negative && number.magnitude == mark;
                    })) {
      return false;
    }
    next_ += kHeaderBytes.size();
    return true;
  }

  // The next `count` numbers as values of `bits` bits: a negative one in
  // two's complement; one that does not fit is refused with its line.
  bool Take(int bits, std::uint32_t* values, std::size_t count, std::string& error) {
    // The shift is done in 64 bits because `bits` can be 32, and shifting a 32-bit value by 32 is
    // undefined. For 8 bits top is 255 and lowest is 128.
    const std::uint32_t top = static_cast<std::uint32_t>((std::uint64_t{1} << bits) - 1);
    const std::uint32_t lowest = std::uint32_t{1} << (bits - 1);  // magnitude of the most negative
    // The caller must have checked Remaining for `count` numbers; nothing here stops at the end.
    // On a refusal next_ has not moved, though some of `values` may already be written.
    const TableNumber* number = numbers_.numbers.data() + next_;
    for (std::size_t i = 0; i < count; ++i, ++number) {
      // Signed and unsigned spellings are both accepted, so a byte may run from -128 to 255.
      const bool fits = number->negative ? number->magnitude <= lowest : number->magnitude <= top;
      if (!fits) {
        error = "Line " + std::to_string(number->line) + ": the value " +
                std::to_string(number->Value()) + " does not fit in " + UnitName(bits) + ".";
        return false;
      }
      // For -1 in 8 bits, 0u - 1 is 0xFFFFFFFF, and the mask leaves 255; -128 becomes 128.
      values[i] = number->negative ? (0u - number->magnitude) & top : number->magnitude;
    }
    next_ += count;
    return true;
  }
  static constexpr const char* kLeftoverNoun = "number";

 private:
  TableNumbers numbers_;
  std::size_t next_ = 0;
};

// The bytes of a binary file; a value of `bits` bits is bits / 8 bytes, the
// most significant first.
class ByteSource {
 public:
  explicit ByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Counts whole values: 7 bytes left hold one 32-bit value, and the other 3 bytes do not count.
  std::size_t Remaining(int bits) const { return (bytes_.size() - next_) / (bits / 8); }
  bool Skip(std::size_t count) {
    if (count > bytes_.size() - next_) {
      return false;
    }
    next_ += count;
    return true;
  }
  std::size_t Position() const { return next_; }
  void Rewind(std::size_t position) { next_ = position; }
  bool TakeHeaderMark() {
    if (Remaining(8) < kHeaderBytes.size() ||
        !std::equal(kHeaderBytes.begin(), kHeaderBytes.end(), bytes_.begin() + next_)) {
      return false;
    }
    next_ += kHeaderBytes.size();
    return true;
  }
  // The caller checks Remaining first, so this has no failure to report. Bytes 0x12, 0x34 read as
  // one 16-bit value give 0x1234.
  bool Take(int bits, std::uint32_t* values, std::size_t count, std::string& /*error*/) {
    const int bytes = bits / 8;
    for (std::size_t i = 0; i < count; ++i) {
      std::uint32_t value = 0;
      for (int byte = 0; byte < bytes; ++byte) {
        value = (value << 8) | bytes_[next_++];
      }
      values[i] = value;
    }
    return true;
  }
  static constexpr const char* kLeftoverNoun = "byte";

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

std::string Number(int value) {
  return std::to_string(value);
}

// Read needs this rule twice: CheckLayout applies it to the caller's options, and Read repeats it
// once a header has replaced the variable size and offset table flags.
Status CheckWidthSource(const TableLayout& layout) {
  if (layout.options.variableSize && !layout.options.includeWidthTable &&
      !layout.options.includeWidthPrefix && !layout.options.includeOffsetTable) {
    return Error{
        "Variable-size data needs the widths: the width table, the width prefix or the offset "
        "table."};
  }
  return Status::Ok();
}

Status CheckLayout(const TableLayout& layout) {
  if (!IsTableFormat(layout.options.exportFormat)) {
    return Error{"Tables are read in the Propeller, C, assembly and binary formats."};
  }
  if (!IsValidCellSize(layout.cellWidth) || !IsValidCellSize(layout.cellHeight)) {
    return Error{"The table's cell must be 1 to 128 pixels each way."};
  }
  if (!PixelLevels::IsDepth(layout.options.bitsPerPixel)) {
    return Error{"The bits per pixel must be 1, 2, 4 or 8."};
  }
  if (!IsValidCharCode(layout.first)) {
    return Error{"The first code must lie within 0..255."};
  }
  // Keeps every code of the range inside the font's slots: a first code of 200 allows at most
  // kCharCount - 200 glyphs. An absent count passes, since Read then stops at the last code or the
  // end of the data.
  if (layout.count && (*layout.count < 1 || layout.first + *layout.count > kCharCount)) {
    return Error{"The count must be 1 to " + Number(kCharCount - layout.first) +
                 " from the first code " + Number(layout.first) + "."};
  }
  // The offset table has one entry per glyph and stands before the glyph data, so its length must
  // be known to find where the data begins.
  if (layout.options.includeOffsetTable && !layout.count && !layout.options.includeHeader) {
    return Error{"The offset table needs the glyph count: give the count or read the header."};
  }
  return CheckWidthSource(layout);
}

// The header's eight numbers in place of the layout's range, cell, unit and flags.
template <class Source>
Status ReadHeader(Source& source, TableLayout& layout) {
  // The layout is changed only after all eight fields have passed their checks, so a refused
  // header leaves it as it was. The scan, line units, width table and width prefix are not in the
  // header and stay as the caller gave them.
  if (!source.TakeHeaderMark()) {
    return Error{"The table has no 'B','Q','D','1' header where it should start."};
  }
  if (source.Remaining(8) < kHeaderFields) {
    return Error{"The table's header is cut short."};
  }
  std::array<std::uint32_t, kHeaderFields> raw{};
  std::string error;
  if (!source.Take(8, raw.data(), raw.size(), error)) {
    return Error{error};
  }
  // Take was asked for 8-bit values, so each field is 0..255 and fits an int unchanged.
  std::array<int, kHeaderFields> field{};
  std::copy(raw.begin(), raw.end(), field.begin());
  const auto [first, last, height, width, unit, variable, bpp, table] = field;
  if (last < first) {
    return Error{"The table's header gives the empty range " + Number(first) + ".." + Number(last) +
                 "."};
  }
  if (!IsValidCellSize(width) || !IsValidCellSize(height)) {
    return Error{"The table's header gives the cell " + Number(width) + "x" + Number(height) +
                 ", not 1 to 128 pixels each way."};
  }
  if (unit != 1 && unit != 2 && unit != 4) {
    return Error{"The table's header gives the unit size " + Number(unit) + ", not 1, 2 or 4."};
  }
  if (variable > 1 || table > 1) {
    return Error{"The table's header flags must be 0 or 1."};
  }
  if (!PixelLevels::IsDepth(bpp)) {
    return Error{"The table's header gives " + Number(bpp) + " bits per pixel, not 1, 2, 4 or 8."};
  }
  layout.options.bitsPerPixel = bpp;
  layout.first = first;
  // Both ends belong to the range: 65..90 gives 26 glyphs, and equal ends give one.
  layout.count = last - first + 1;
  layout.cellWidth = width;
  layout.cellHeight = height;
  layout.options.byteAlignment = unit == 1   ? ByteAlignment::kByte
                                 : unit == 2 ? ByteAlignment::kWord
                                             : ByteAlignment::kLong;
  layout.options.variableSize = variable == 1;
  layout.options.includeOffsetTable = table == 1;
  return Status::Ok();
}

template <class Source>
Status ReadBytes(Source& source, std::size_t count, std::vector<int>& values, const char* what) {
  // Checked before the vector is sized, and needed because Take does not test the end itself.
  if (source.Remaining(8) < count) {
    return Error{std::string("The table's ") + what + " is cut short."};
  }
  std::vector<std::uint32_t> raw(count);
  std::string error;
  if (!source.Take(8, raw.data(), count, error)) {
    return Error{error};
  }
  values.assign(raw.begin(), raw.end());
  return Status::Ok();
}

template <class Source>
Result<TableGlyphs> Read(TableLayout layout, Source& source) {
  // The layout came in by value, so the header can rewrite this copy without touching the
  // caller's.
  if (const Status checked = CheckLayout(layout); !checked) {
    return Error{checked.message()};
  }
  if (!source.Skip(layout.skip)) {
    return Error{kNoCompleteGlyph};
  }
  if (layout.options.includeHeader) {
    if (const Status header = ReadHeader(source, layout); !header) {
      return Error{header.message()};
    }
    // A header can turn variable size on or the offset table off, which may leave the data without
    // any source of widths.
    if (const Status widths = CheckWidthSource(layout); !widths) {
      return Error{widths.message()};
    }
  }
  std::vector<int> widthTable;
  // Always kCharCount entries, whatever the range, since the loop below looks widths up by
  // character code and not by glyph index.
  if (layout.options.includeWidthTable) {
    if (const Status read = ReadBytes(source, kCharCount, widthTable, "width table"); !read) {
      return Error{read.message()};
    }
  }
  std::vector<int> offsetEntries;
  if (layout.options.includeOffsetTable) {
    // The count is set by now: CheckLayout demands either a count or a header, and ReadHeader
    // fills it in.
    const Status read = ReadBytes(source, static_cast<std::size_t>(*layout.count) * 4,
                                  offsetEntries, "offset table");
    if (!read) {
      return Error{read.message()};
    }
  }

  const UnitLayout units = UnitLayoutOf(layout.options);
  const int unitBits = 8 * units.nBytesOut;
  // Without a count this is just an upper limit, and the loop ends early when the data runs out.
  const int wanted = layout.count.value_or(kCharCount - layout.first);
  TableGlyphs glyphs;
  // The estimate adds one unit per glyph for a width prefix. Capping it at what the source still
  // holds keeps a large cell with a short input from reserving far more than can be filled.
  glyphs.units.reserve(std::min<std::size_t>(
      source.Remaining(unitBits),
      static_cast<std::size_t>(wanted) *
          static_cast<std::size_t>(UnitCount(layout.cellWidth, layout.cellHeight, units) + 1)));
  std::string error;
  for (int index = 0; index < wanted; ++index) {
    const int code = layout.first + index;
    const std::size_t glyphStart = source.Position();
    // The width the data states for this glyph, the prefix ahead of the width table, and that
    // ahead of the offset entry. It stays empty if the data states none.
    std::optional<int> carried;
    if (layout.options.includeWidthPrefix) {
      std::uint32_t prefix = 0;
      if (source.Remaining(unitBits) < 1) {
        break;
      }
      if (!source.Take(unitBits, &prefix, 1, error)) {
        return Error{error};
      }
      // A 32-bit prefix such as 0xFFFFFFFF would turn into -1 as an int and slip past the width
      // check below; clamped, it is refused as too wide.
      carried = static_cast<int>(std::min<std::uint32_t>(prefix, 0x7FFFFFFF));
    } else if (layout.options.includeWidthTable) {
      carried = widthTable[static_cast<std::size_t>(code)];
    } else if (layout.options.includeOffsetTable && layout.options.variableSize) {
      carried = offsetEntries[static_cast<std::size_t>(index) * 4];
    }
    int dataWidth = layout.cellWidth;
    // Fixed-size data covers the full cell even if a narrower width is carried: a cell of 8 with a
    // carried 5 still has 8 columns of data. For variable size the first byte of the offset entry
    // decides, else the carried width, which CheckWidthSource has made sure exists.
    if (layout.options.variableSize) {
      dataWidth = layout.options.includeOffsetTable
                      ? offsetEntries[static_cast<std::size_t>(index) * 4]
                      : *carried;
    }
    // The two widths can differ, so both are tested. A missing carried width counts as 0 and
    // passes.
    for (const int width : {carried.value_or(0), dataWidth}) {
      if (width > layout.cellWidth) {
        return Error{"Character " + Number(code) + " has the width " + Number(width) +
                     ", more than the cell's " + Number(layout.cellWidth) + "."};
      }
    }
    const std::size_t unitCount =
        static_cast<std::size_t>(UnitCount(dataWidth, layout.cellHeight, units));
    if (source.Remaining(unitBits) < unitCount) {
      source.Rewind(glyphStart);  // a width prefix without its data is left over too
      break;
    }
    // Kept as an index, not a pointer, because later resizes may move the vector's storage.
    const std::size_t start = glyphs.units.size();
    glyphs.units.resize(start + unitCount);
    if (!source.Take(unitBits, glyphs.units.data() + start, unitCount, error)) {
      return Error{error};
    }
    glyphs.unitStart.push_back(start);
    glyphs.dataWidths.push_back(dataWidth);
    glyphs.widths.push_back(carried);
    ++glyphs.count;
  }
  if (glyphs.count == 0) {
    return Error{kNoCompleteGlyph};
  }
  // Running short is an error if the caller or the header named a count; otherwise the complete
  // glyphs are simply what the table holds.
  if (layout.count && glyphs.count < *layout.count) {
    return Error{"The table holds " + Number(glyphs.count) + " complete glyphs; " +
                 Number(*layout.count) + " were asked for."};
  }
  layout.count = glyphs.count;
  glyphs.layout = layout;
  // Counted in bytes or numbers, not units, so one odd byte after 16-bit units is reported as 1.
  glyphs.leftover = source.Remaining(8);
  glyphs.leftoverNoun = Source::kLeftoverNoun;
  return glyphs;
}

// The callers deal with the binary file format before they get here. A font file format falls into
// the default and is refused later, by CheckLayout.
TableSyntax SyntaxOf(const TableLayout& layout) {
  switch (layout.options.exportFormat) {
    case ExportFormat::kCText:
    case ExportFormat::kCSource:
      return TableSyntax::kC;
    case ExportFormat::kAssembly8088:
      return TableSyntax::kAssembly;
    case ExportFormat::kPropellerBinary:
      return TableSyntax::kSpinBinary;
    default:
      return TableSyntax::kSpin;
  }
}

}  // namespace

bool IsTableFormat(ExportFormat format) {
  return !IsFontFileFormat(format);
}

Result<TableGlyphs> ReadTable(const TableLayout& layout, std::u16string_view text) {
  if (layout.options.exportFormat == ExportFormat::kBinaryFile) {
    return Error{"A binary table is read from the file's bytes, not from text."};
  }
  // The unit size is the caller's, because a header is read only after the text has been parsed.
  // It matters to bare binary digits in Spin binary text.
  Result<TableNumbers> numbers =
      ReadTableNumbers(text, SyntaxOf(layout), NBytesOut(layout.options.byteAlignment));
  if (!numbers) {
    return Error{numbers.message()};
  }
  TextSource source(std::move(numbers.value()));
  return Read(layout, source);
}

Result<TableGlyphs> ReadTableFile(const TableLayout& layout, std::span<const std::uint8_t> bytes) {
  if (layout.options.exportFormat == ExportFormat::kBinaryFile) {
    return ReadTable(layout, bytes);
  }
  Result<TableNumbers> numbers =
      ReadTableNumbersFromFile(bytes, SyntaxOf(layout), NBytesOut(layout.options.byteAlignment));
  if (!numbers) {
    return Error{numbers.message()};
  }
  TextSource source(std::move(numbers.value()));
  return Read(layout, source);
}

// The identity palette makes UnpackGlyph write the levels themselves. With a cell of 8 and a data
// width of 5, pixel (4, 1) lands at 1 * 8 + 4 = 12, and columns 5 to 7 keep their 0. `index` must
// lie in 0..count - 1; it is not checked.
std::vector<std::uint8_t> TableInk(const TableGlyphs& glyphs, int index) {
  const TableLayout& layout = glyphs.layout;
  std::vector<std::uint8_t> ink(
      static_cast<std::size_t>(layout.cellWidth) * static_cast<std::size_t>(layout.cellHeight), 0);
  std::array<std::uint8_t, 256> identity{};
  for (std::size_t level = 0; level < identity.size(); ++level) {
    identity[level] = static_cast<std::uint8_t>(level);
  }
  const std::size_t at = static_cast<std::size_t>(index);
  UnpackGlyph<std::uint8_t>(glyphs.units.data() + glyphs.unitStart[at], glyphs.dataWidths[at],
                            layout.cellHeight, UnitLayoutOf(layout.options), ink.data(),
                            layout.cellWidth, identity.data());
  return ink;
}

Result<TableGlyphs> ReadTable(const TableLayout& layout, std::span<const std::uint8_t> bytes) {
  if (layout.options.exportFormat != ExportFormat::kBinaryFile) {
    return Error{"Only a binary table is read from bytes."};
  }
  ByteSource source(bytes);
  return Read(layout, source);
}

std::string LeftoverMessage(const TableGlyphs& glyphs) {
  // One gives "1 byte ... was ignored". Zero is worded as a plural like any other number, so test
  // `leftover` before showing the line.
  const bool one = glyphs.leftover == 1;
  return std::to_string(glyphs.leftover) + " " + glyphs.leftoverNoun + (one ? "" : "s") +
         " after the last whole glyph " + (one ? "was" : "were") + " ignored.";
}

Status ApplyTable(const TableGlyphs& glyphs, bool into, FontModel& font) {
  const TableLayout& layout = glyphs.layout;
  // The one refusal comes before the font is touched, which is what keeps a refused font
  // unchanged.
  if (into && (font.cellWidth != layout.cellWidth || font.cellHeight != layout.cellHeight)) {
    return Error{"The table's cell " + Number(layout.cellWidth) + "x" + Number(layout.cellHeight) +
                 " differs from the font's " + Number(font.cellWidth) + "x" +
                 Number(font.cellHeight) + "."};
  }
  const int last = layout.first + glyphs.count - 1;
  if (into) {
    font.WidenRange(layout.first, last);
  } else {
    font = NewFont();
    font.InitBlankFont(layout.cellWidth, layout.cellHeight);
    font.firstChar = layout.first;
    font.lastChar = last;
  }
  const UnitLayout units = UnitLayoutOf(layout.options);
  // Must follow the font replacement above, since the colours are taken from the font that
  // receives the glyphs.
  const PixelLevels levels(font.backColor, font.foreColor, layout.options.bitsPerPixel);
  // Sized for the deepest case, 8 bits per pixel; at 1 bit just entries 0 and 1 are used.
  std::array<Color, 256> palette{};
  for (int level = 0; level <= levels.TopLevel(); ++level) {
    palette[static_cast<std::size_t>(level)] = levels.ColorOf(level);
  }
  const Color paper = palette[0];
  for (int index = 0; index < glyphs.count; ++index) {
    const int code = layout.first + index;
    const std::size_t at = static_cast<std::size_t>(index);
    GlyphImage& glyph = font.glyphs[static_cast<std::size_t>(code)];
    // UnpackGlyph writes cellHeight rows a cellWidth apart, so the image must have the cell's size
    // before it runs. A full-width glyph of the right size needs no clearing, as every pixel is
    // overwritten.
    if (glyph.Width() != layout.cellWidth || glyph.Height() != layout.cellHeight) {
      font.ClearGlyph(code);
    } else if (glyphs.dataWidths[at] < layout.cellWidth) {
      glyph.Fill(paper);  // the columns the data leaves out
    }
    UnpackGlyph(glyphs.units.data() + glyphs.unitStart[at], glyphs.dataWidths[at],
                layout.cellHeight, units, glyph.Bits(), layout.cellWidth, palette.data());
    // The table's width, else the cell's: a slot that was empty (width 0 in
    // a variable font) must not keep a width its new glyph overprints.
    const std::optional<int>& width = glyphs.widths[static_cast<std::size_t>(index)];
    font.charWidth[static_cast<std::size_t>(code)] = width ? *width : layout.cellWidth;
  }
  // The flag is only ever switched on here: fixed-size glyphs put into a variable pitch font leave
  // its pitch alone.
  if (layout.options.variableSize) {
    font.variablePitch = true;
  }
  return Status::Ok();
}

}  // namespace bitquill
