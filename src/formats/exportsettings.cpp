/*
 * Maps the unit choice to its size in bytes, with 1 for values outside the enum.
 */
#include "formats/exportsettings.h"

namespace bitquill {

int NBytesOut(ByteAlignment alignment) {
  switch (alignment) {
    case ByteAlignment::kByte:
      return 1;
    case ByteAlignment::kWord:
      return 2;
    case ByteAlignment::kLong:
      return 4;
  }
  return 1;
}

}  // namespace bitquill
