#include "ui/app/key_filter.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace qm::ui;

// Every numeric box (amount, next number, key, sizes, colour values, the numeric input box)
// and the payee auto-complete see keys through these two.
TEST(KeyFilter, OnlyTypedCharactersMeetTheNumericFilter) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool refused;
    std::optional<int> typed;
  } cases[] = {
      {Qt::Key_5, Qt::NoModifier, "5", false, '5'},
      {Qt::Key_X, Qt::NoModifier, "x", true, 'x'},
      {Qt::Key_Period, Qt::NoModifier, ".", true, '.'}, // the box holds a point already
      {Qt::Key_Backspace, Qt::NoModifier, "\b", false, 8},
      {Qt::Key_Tab, Qt::NoModifier, "\t", false, std::nullopt},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", false, std::nullopt},
      {Qt::Key_A, Qt::ControlModifier, "\x01", false, std::nullopt},
      {Qt::Key_V, Qt::ControlModifier, "\x16", false, std::nullopt},
      {Qt::Key_P, Qt::AltModifier, "p", false, std::nullopt},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", false, std::nullopt},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", false, std::nullopt},
      {Qt::Key_Left, Qt::NoModifier, "", false, std::nullopt},
  };
  for (const auto &c : cases) {
    const QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers, c.text);
    EXPECT_EQ(numericKeyRefused(key, "12.5"), c.refused) << c.key;
    EXPECT_EQ(typedCharacter(key), c.typed) << c.key;
  }
}
