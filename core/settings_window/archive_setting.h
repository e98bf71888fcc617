#pragma once
// The Register page's archive box ("Keep a PDF copy of every printed cheque"). Its value lives
// in the account's extras file, not in the settings file: the window shows it from there
// when it opens and writes it there when OK has saved the rest; Cancel lets it go.
#include "core/app/prompter.h"
#include "core/settings_window/settings_window.h"

#include <string>

namespace qm::settings_window {

// The box's caption, with the document word ("check" or "cheque").
std::string archiveCaption(const std::string &documentWord);

// Whether the box shows ticked when the window opens.
bool archiveTicked(const SettingsWindowContext &context);

// OK: the tick written into the extras file; a failure is told.
void saveArchiveTick(const SettingsWindowContext &context, bool ticked, app::Prompter &prompter);

} // namespace qm::settings_window
