// The settings window's tools: backup, restore and uninstall on the Program page, and the
// colour buttons of the View and Lists pages.
#include "core/settings/backup.h"
#include "ui/settings/frm_settings.h"

#include <QApplication>
#include <QProgressBar>

namespace qm::ui {

void FrmSettings::otherButtonClicked(const std::string &name) {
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
    settings::backupAll(transfer, clock_->today(), locale_);
    QApplication::restoreOverrideCursor();
  } else if (name == "cmdRestoreAll") {
    ending = settings::restoreAll(transfer);
  } else if (name == "cmdUninstall") {
    ending = settings::startUninstall(store_.prompter(), shell_, context_.dataFolder);
  }
  if (!ending)
    return;
  // No window may keep values read from the replaced files: the program ends here.
  finish(QDialog::Rejected);
  if (endProgram_)
    endProgram_();
  else
    QCoreApplication::quit();
}

} // namespace qm::ui
