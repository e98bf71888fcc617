/*
 * Reads and writes the archive tick through the app's archive-file helpers on the account's extras
 * file.
 */
#include "core/settings_window/archive_setting.h"

#include "core/app/ascii_case.h"
#include "core/app/cheque_archive_files.h"
#include "core/app/error_report.h"
#include "core/settings/messages.h"

#include <string_view>

namespace qm::settings_window {

std::string archiveCaption(const std::string &documentWord) {
  // The document word is lowered, so "Cheque" gives the caption text followed by "cheque".
  return std::string(settings::msg::kArchiveCaption) + app::lowerAscii(documentWord);
}

bool archiveTicked(const SettingsWindowContext &context) {
  const auto file = extrasFileOf(context);
  return file && app::archiveOn(*file);
}

void saveArchiveTick(const SettingsWindowContext &context, bool ticked, app::Prompter &prompter) {
  const auto file = extrasFileOf(context);
  // Without an extras file, or when the tick already matches the file, nothing is written and
  // nothing is told.
  if (!file || archiveTicked(context) == ticked)
    return;
  std::string error;
  if (!app::setArchiveOn(*file, ticked, &error))
    app::reportError(prompter, error, settings::msg::kArchiveProcedure);
}

} // namespace qm::settings_window
