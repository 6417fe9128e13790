#pragma once

#include <QString>
#include <string_view>

namespace bitquill {

// UTF-16 text of the core as a QString, unit for unit. (QString's own
// conversion from UTF-16 drops a leading byte-order mark, which an imported
// text keeps as its first character.)
inline QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

}  // namespace bitquill
