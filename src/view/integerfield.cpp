/*
 * Reads whole numbers from edit fields, reporting failure through the return value and a message
 * for the user.
 */
#include "view/integerfield.h"

#include <QLineEdit>
#include <limits>

namespace bitquill {

bool ReadInteger(const QLineEdit* edit, int& value, QString& message) {
  bool ok = false;
  const long long number = edit->text().trimmed().toLongLong(&ok);
  // Parsing as long long first lets 3000000000 be read and then refused, as it exceeds the int
  // maximum of 2147483647.
  if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    message = QStringLiteral("Enter an integer.");
    return false;
  }
  value = static_cast<int>(number);
  return true;
}

bool CheckRange(int value, int low, int high, QString& message) {
  // Both bounds are allowed values.
  if (value < low || value > high) {
    message = QStringLiteral("Enter an integer between %1 and %2.").arg(low).arg(high);
    return false;
  }
  return true;
}

bool ReadIntegerInRange(const QLineEdit* edit, int low, int high, int& value, QString& message) {
  // The local number keeps the caller's value unchanged when either check fails.
  int number = 0;
  if (!ReadInteger(edit, number, message) || !CheckRange(number, low, high, message)) {
    return false;
  }
  value = number;
  return true;
}

}  // namespace bitquill
