#pragma once
// The Register page's archive box. It is not a control of the settings store: its value is
// the account's extras setting, read when the window opens and written by OK.
#include "core/app/prompter.h"
#include "core/settings_window/settings_window.h"

#include <QCheckBox>

namespace qm::ui {

class ArchiveBox : public QCheckBox {
public:
  explicit ArchiveBox(QWidget *parent = nullptr);
  // The account's setting, the caption with the document word.
  void load(const settings_window::SettingsWindowContext &context, const std::string &documentWord);
  // OK saved the settings: the tick follows them.
  void save(const settings_window::SettingsWindowContext &context, app::Prompter &prompter) const;
};

} // namespace qm::ui
