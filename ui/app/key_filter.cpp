/*
 * Turns a Qt key press into the one character it types, then asks the core numeric rule whether
 * that character may join the text already in a box.
 */
#include "ui/app/key_filter.h"

#include "core/app/plain_text.h"

#include <QKeyEvent>
#include <QString>

namespace qm::ui {

std::optional<int> typedCharacter(const QKeyEvent &key) {
  // Backspace is tested before the modifiers, so Ctrl+Backspace still counts as 8.
  if (key.key() == Qt::Key_Backspace)
    return 8;
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return std::nullopt;
  const QString text = key.text();
  if (text.isEmpty())
    return std::nullopt;
  const int code = text.at(0).unicode();
  if (code < 32 || code == 0x7F)
    return std::nullopt;
  return code;
}

bool numericKeyRefused(const QKeyEvent &key, const QString &text, bool allowMinus) {
  const auto code = typedCharacter(key);
  // A key that types nothing is never refused; numericKey answering 0 is the refusal.
  return code && app::numericKey(*code, text.toStdString(), allowMinus) == 0;
}

} // namespace qm::ui
