/*
 * Fills the Register page's archive check box from the account context, putting the document word
 * into its caption, and writes the tick back through the settings-window helpers when OK saves.
 */
#include "ui/settings/archive_box.h"

#include "core/settings_window/archive_setting.h"
#include "ui/app/qt_text.h"

namespace qm::ui {

ArchiveBox::ArchiveBox(QWidget *parent) : QCheckBox(parent) {
  setObjectName("chkArchive");
}

void ArchiveBox::load(const settings_window::SettingsWindowContext &context,
                      const std::string &documentWord) {
  setText(qs(settings_window::archiveCaption(documentWord)));
  setChecked(settings_window::archiveTicked(context));
  // The box can be ticked only when the context yields an extras file to keep the tick in;
  // otherwise it stays greyed.
  setEnabled(settings_window::extrasFileOf(context).has_value());
}

void ArchiveBox::save(const settings_window::SettingsWindowContext &context,
                      app::Prompter &prompter) const {
  settings_window::saveArchiveTick(context, isChecked(), prompter);
}

} // namespace qm::ui
