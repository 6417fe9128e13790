#pragma once

#include <QComboBox>
#include <optional>

#include "font/choice.h"

namespace bitquill {

// Adds a choice table's texts to a drop-down list, in the table's order.
template <class T, std::size_t N>
QComboBox* FillChoiceList(QComboBox* list, const Choices<T, N>& choices) {
  for (const Choice<T>& choice : choices) {
    list->addItem(
        QString::fromUtf8(choice.text.data(), static_cast<qsizetype>(choice.text.size())));
  }
  return list;
}

// A new drop-down list of a choice table's texts.
template <class T, std::size_t N>
QComboBox* MakeChoiceList(const Choices<T, N>& choices) {
  return FillChoiceList(new QComboBox, choices);
}

// The value of the list's current text (choices travel as their texts), or
// nothing when the text is none of the table's.
template <class T, std::size_t N>
std::optional<T> ChosenValue(const QComboBox* list, const Choices<T, N>& choices) {
  return ValueOfText(choices, std::string_view(list->currentText().toStdString()));
}

}  // namespace bitquill
