// The settings window's tools: backup, restore and uninstall on the Program page, and the
// colour buttons of the View and Lists pages.
#include "core/settings/backup.h"
#include "ui/colour/frm_color_pick.h"
#include "ui/settings/frm_settings.h"
#include "ui/settings/settings_widgets.h"

#include <QApplication>
#include <QProgressBar>

namespace qm::ui {

namespace {

// Ties each colour button's name to the SettingsStore member it edits through a pointer to member,
// so a single handler serves every colour button.
struct ColorButton {
  const char *name;
  std::int32_t settings::SettingsStore::*color;
  QPalette::ColorRole whenNone; // the system colour that stands for 0
  bool isOne;
  const char *title;
};

constexpr ColorButton kColorButtons[] = {
    {"cmdMColour", &settings::SettingsStore::mainColor, QPalette::Button, true,
     " Main window background color"},
    {"cmdFColour", &settings::SettingsStore::fieldColor, QPalette::Base, true,
     " Main window field background color"},
    {"cmdBColour", &settings::SettingsStore::barColor, QPalette::Button, false, " Bar color"},
};

} // namespace

void FrmSettings::otherButtonClicked(const std::string &name) {
  for (const auto &button : kColorButtons) {
    if (name != button.name)
      continue;
    std::int32_t &color = store_.*button.color;
    // A stored 0 means the system colour, so the picker starts from that palette colour turned
    // into a number; the bar button with 0 starts from QPalette::Button.
    const std::int32_t start =
        color == 0 ? colorNumber(QApplication::palette().color(button.whenNone)) : color;
    FrmColorPick picker(start, button.isOne, store_.ticked("Check7"), this);
    picker.setWindowTitle(button.title);
    picker.exec();
    // Whatever the picker returns after exec is stored, and announceColors is then called.
    color = picker.theColor();
    store_.announceColors();
    return;
  }
  // The callback hides the progress bar for negative values and shows and sets it otherwise;
  // processEvents keeps the window repainting during a long transfer.
  const settings::DataTransfer transfer{store_.prompter(), context_.dataFolder, [this](int value) {
                                          store_.setVisible("ProgressBar1", value >= 0);
                                          progress_->setVisible(value >= 0);
                                          if (value >= 0)
                                            progress_->setValue(value);
                                          QApplication::processEvents();
                                        }};
  bool ending = false;
  if (name == "cmdBackupAll") {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    static_cast<void>(settings::backupAll(transfer, clock_->today(), locale_)); // tells itself
    QApplication::restoreOverrideCursor();
  } else if (name == "cmdRestoreAll") {
    ending = settings::restoreAll(transfer);
  } else if (name == "cmdUninstall") {
    ending = settings::startUninstall(store_.prompter(), shell_, context_.dataFolder);
  }
  // Names that match nothing, and backups, leave ending false and keep the program running.
  if (!ending)
    return;
  // No window may keep values read from the replaced files: the program ends here.
  finish(QDialog::Rejected);
  // Calls the endProgram_ hook when one is set; otherwise it leaves the application's event loop.
  if (endProgram_)
    endProgram_();
  else
    QCoreApplication::quit();
}

} // namespace qm::ui
