/*
 * Handles the capture file around a QMP run. capturePath resolves the stored capture name against
 * the data folder. takeAndRead renames the capture out of the way and reads its cheques. After the
 * run, settleCapture clears the working files, then deletes the renamed capture or keeps it with a
 * notice that owedText builds. takeAndRead must come before the run, so that its TakenCapture can
 * be handed to settleCapture afterwards. askAboutWaitingCapture works on the path before any
 * rename, at start-up.
 */
#include "core/session/qmp_capture.h"

#include "core/app/ascii_case.h"
#include "core/app/messages.h"
#include "core/qmp/capture_cleaning.h"
#include "core/qmp/capture_file.h"
#include "core/qmp/messages.h"
#include "core/qmp/payee_line.h"
#include "core/qmp/working_files.h"
#include "core/session/account_session.h"
#include "core/session/qmp_run.h"
#include "core/session/qmp_watch.h"
#include "core/settings/stored_paths.h"

#include <system_error>

namespace qm::session {
namespace fs = std::filesystem;
namespace msg = qmp::msg;

namespace {

// Ends every message about a kept capture: a line break, the kept-where text and the renamed
// file's path, with a full stop.
std::string keptWhere(const fs::path &file) {
  return std::string(app::msg::kCrLf) + std::string(msg::kKeptWhere) + file.string() + ".";
}

} // namespace

fs::path capturePath(const AccountSession &session) {
  return settings::resolveStoredName(session.store().qmpCaptureFile(),
                                     session.account().dataFolder);
}

std::optional<TakenCapture> takeAndRead(AccountSession &session) {
  auto &prompter = session.prompter();
  const fs::path capture = capturePath(session);
  // Gives the renamed path or nothing; without it nothing is read and the message names the
  // original path.
  const auto taken = qmp::takeCapture(capture);
  if (!taken) {
    prompter.message(notRenamableMessage(capture.string()));
    return std::nullopt;
  }
  const auto &word = session.store().documentWord;
  // Chosen from the locale and today's date and handed to readCapture.
  const auto separator = qmp::dateSeparatorFor(session.locale(), session.dateContext().today);
  std::string error;
  auto extraction = qmp::readCapture(*taken, session.account().dataFolder, separator, &error);
  // A read failure shows the reader's own error text; the renamed file stays where it is.
  if (!extraction) {
    prompter.message(
        {error + keptWhere(*taken), std::string(msg::kErrorTitle), app::MsgIcon::Exclamation});
    return std::nullopt;
  }
  // Read but not ok: the outcome's message is shown and the working files go at once, since no run
  // will settle them.
  if (!extraction->ok()) {
    auto refusal = qmp::outcomeMessage(extraction->outcome, word);
    refusal.text += keptWhere(*taken);
    prompter.message(refusal);
    qmp::discardWorkingFiles(session.account().dataFolder);
    return std::nullopt;
  }
  // A truncated capture is still returned for printing, after the notice; settleCapture later
  // keeps the file because of it.
  if (extraction->truncated())
    prompter.message(qmp::truncationNotice(word));
  return TakenCapture{*taken, std::move(*extraction)};
}

void settleCapture(AccountSession &session, const TakenCapture &taken, const QmpRun &run) {
  // The working files go first, whatever becomes of the capture.
  qmp::discardWorkingFiles(session.account().dataFolder);
  const auto owed = run.owed();
  const bool pastLimit = taken.extraction.truncated();
  // The file is deleted only when nothing is owed and nothing was cut off; a failed remove is
  // ignored and leaves it.
  if (owed.empty() && !pastLimit) {
    std::error_code ignored;
    fs::remove(taken.file, ignored);
    return;
  }
  std::string text = owedText(session, run);
  // owedText is empty when nothing is owed, so here the file was kept only for truncation, and the
  // same heading is written without cheque lines.
  if (text.empty())
    text = std::string(msg::kKeptHead) + app::lowerAscii(session.store().documentWord) +
           std::string(msg::kKeptMiddle);
  if (pastLimit)
    text += std::string(app::msg::kCrLf) + std::string(msg::kKeptPastLimit);
  session.prompter().message(
      {text + keptWhere(taken.file), std::string(msg::kNoticeTitle), app::MsgIcon::Exclamation});
}

std::string owedText(const AccountSession &session, const QmpRun &run) {
  const auto owed = run.owed();
  if (owed.empty())
    return {};
  const std::string br(app::msg::kCrLf);
  const auto &store = session.store();
  std::string text = std::string(msg::kKeptHead) + app::lowerAscii(store.documentWord) +
                     std::string(msg::kKeptMiddle);
  for (const auto index : owed) {
    const auto &cheque = run.cheques()[index];
    // A payee line that does not split gives an empty payee and amount, and the cheque still gets
    // its date line.
    const auto split = qmp::splitPayeeLine(cheque.payeeLine).value_or(qmp::PayeeAndAmount{});
    text +=
        br + cheque.dateText + "  " + split.payee + "  " + store.currencyMark + " " + split.amount;
  }
  return text;
}

void askAboutWaitingCapture(AccountSession &session) {
  const fs::path capture = capturePath(session);
  std::error_code ec;
  // No question when no capture waits, or when checking for it fails.
  if (!fs::exists(capture, ec))
    return;
  const auto answer = session.prompter().message(
      {std::string(msg::kWaitingHead) + capture.string() + std::string(msg::kWaitingMiddle) +
           app::lowerAscii(session.store().documentWord) + std::string(msg::kWaitingTail),
       std::string(msg::kNoticeTitle), app::MsgIcon::Question, app::MsgButtons::YesNo, 0});
  // Any answer but Yes deletes the capture, with remove errors ignored; Yes leaves it at the path
  // the watch uses.
  if (answer != app::MsgAnswer::Yes)
    fs::remove(capture, ec);
}

} // namespace qm::session
