#pragma once
// Key presses as the numeric filter and the payee auto-complete see them: only a key that
// types a character counts. Tab and Shift+Tab, Enter, Escape, shortcuts such as Ctrl+A or
// Alt+P and the keys that move the caret go on as they do in every other box.
#include <optional>

class QKeyEvent;
class QString;

namespace qm::ui {

// The character code the key types (8 for Backspace); nothing when it types none.
std::optional<int> typedCharacter(const QKeyEvent &key);

// True when the numeric key filter refuses what `key` would type into a box holding `text`;
// a minus sign only where `allowMinus` (offsets and margins that may go either way).
bool numericKeyRefused(const QKeyEvent &key, const QString &text, bool allowMinus = false);

} // namespace qm::ui
