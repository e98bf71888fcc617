// The settings window's tools: backup, restore and uninstall on the Program page, and the
// colour buttons of the View and Lists pages.
#include "ui/settings/frm_settings.h"

namespace qm::ui {

void FrmSettings::otherButtonClicked(const std::string & /*name*/) {}

} // namespace qm::ui
