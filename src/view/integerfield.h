#pragma once

#include <QString>

class QLineEdit;

namespace bitquill {

// The dialogs' integer fields, checked as the framework's data exchange does:
// first a whole number ("Enter an integer."), then its limits ("Enter an
// integer between %1 and %2.").

// Reads a whole number; false with the message when the box holds none.
bool ReadInteger(const QLineEdit* edit, int& value, QString& message);
// Checks a number read before against its limits.
bool CheckRange(int value, int low, int high, QString& message);
// Both steps for one box.
bool ReadIntegerInRange(const QLineEdit* edit, int low, int high, int& value, QString& message);

}  // namespace bitquill
