#pragma once

#include <QComboBox>
#include <optional>
#include <string_view>

#include "font/choice.h"

namespace bitquill {

// A choice's item text as a list shows it.
inline QString ItemText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Adds a choice table's texts to a drop-down list, in the table's order.
template <class T, std::size_t N>
QComboBox* FillChoiceList(QComboBox* list, const Choices<T, N>& choices) {
  for (const Choice<T>& choice : choices) {
    list->addItem(ItemText(choice.text));
  }
  return list;
}

// A new drop-down list of a choice table's texts.
template <class T, std::size_t N>
QComboBox* MakeChoiceList(const Choices<T, N>& choices) {
  return FillChoiceList(new QComboBox, choices);
}

// Shows the item of `value` in the list.
template <class T, std::size_t N>
void ChooseValue(QComboBox* list, const Choices<T, N>& choices, T value) {
  list->setCurrentText(ItemText(TextOf(choices, value)));
}

// The value of the list's current text (choices travel as their texts), or
// nothing when the text is none of the table's.
template <class T, std::size_t N>
std::optional<T> ChosenValue(const QComboBox* list, const Choices<T, N>& choices) {
  return ValueOfText(choices, std::string_view(list->currentText().toStdString()));
}

}  // namespace bitquill
