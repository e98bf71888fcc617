#pragma once
// Text between core, which holds UTF-8 in std::string, and Qt.
#include <QString>
#include <string>
#include <string_view>

namespace qm::ui {

inline QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline std::string ss(const QString &text) {
  return text.toStdString();
}

} // namespace qm::ui
