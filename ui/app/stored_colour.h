#pragma once
// Colours as the settings store them: a number with red in the lowest byte, then green,
// then blue.
#include <QColor>

#include <cstdint>

namespace qm::ui {

inline QColor colorOf(std::int32_t number) {
  return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

inline std::int32_t colorNumber(const QColor &color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace qm::ui
