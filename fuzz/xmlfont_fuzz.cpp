// Fuzz target for the XML font reader, fed through the import text loader.

#include "formats/presets/xmlfont.h"
#include "importfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bitquill;
  const std::u16string text = fuzz::ImportTextOf(data, size);
  const Result<XmlFontImport> parsed = ParseXmlFont(text);
  fuzz::CheckRefusal(parsed);
  if (parsed.ok()) {
    FontModel font = fuzz::NewFont();
    ApplyXmlFont(parsed.value(), font);
    fuzz::CheckInvariants(font);
  }
  return 0;
}
