/*
 * Finds the kept copies of a register record's cheque in the account's archive and hands each to
 * the session's shell to open. When no copy exists, or one will not open, the user gets an
 * information message and the result is false.
 */
#include "core/session/archived_record.h"

#include "core/app/ascii_case.h"
#include "core/app/cheque_archive_files.h"
#include "core/app/messages.h"
#include "core/register/messages.h"
#include "core/session/account_session.h"
#include "core/settings/text_options.h"
#include "core/settings_window/archive_setting.h"
#include "core/text/check_date.h"

namespace qm::session {
namespace fs = std::filesystem;

namespace {

// Every message here is informational, under the program's title, with a single OK button.
void tell(AccountSession &session, std::string text) {
  session.prompter().message({std::move(text), std::string(app::msg::kAppTitle),
                              app::MsgIcon::Information, app::MsgButtons::Ok, 0});
}

std::vector<fs::path> archivedCopies(AccountSession &session, const reg::RegisterRecord &record) {
  const auto &account = session.account();
  // The record's date is read with the account's date options; when it does not read, no year is
  // passed and the search is not narrowed to one year.
  const auto date = text::readRecordDate(record.date, settings::dateOptionsFrom(session.store()),
                                         session.locale());
  return app::archivedCheques(app::accountArchive(account.dataFolder, account.number),
                              record.number, date ? std::optional<int>(date->year) : std::nullopt);
}

} // namespace

bool openArchivedCheque(AccountSession &session, const reg::RegisterRecord &record) {
  const auto copies = archivedCopies(session, record);
  const std::string word = app::lowerAscii(session.store().documentWord);
  if (copies.empty()) {
    std::string text = std::string(reg::msg::kNoArchivedCopyHead) + word + " " + record.number +
                       std::string(reg::msg::kNoArchivedCopyTail);
    // With archiving off for the account, the message goes on to name the settings caption that
    // turns it on.
    if (!app::archiveOn(session.account()))
      text += std::string(app::msg::kCrLf) + std::string(reg::msg::kArchiveIsOff) +
              settings_window::archiveCaption(session.store().documentWord) +
              std::string(reg::msg::kArchiveIsOffTail);
    tell(session, std::move(text));
    return false;
  }
  // The first copy that fails to open ends the loop, so copies opened before it stay open. With no
  // shell, as on the command line, the first copy counts as failed.
  for (const auto &copy : copies)
    if (!session.shell() || !session.shell()->openUrl(app::fileUrl(copy))) {
      tell(session, std::string(reg::msg::kNoPdfOpener) + copy.string());
      return false;
    }
  return true;
}

} // namespace qm::session
