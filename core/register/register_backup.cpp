/*
 * Copies the register file to a backup file the user chooses, then offers to empty the register.
 * BackupRegister checks in order: a confirmation for a short register, the save dialog, no
 * existing target, a .dab or .csv extension, and a register that exists. Only then does it copy
 * and compare the bytes. The outcome moves from Refused to Failed or Saved, and then to Cleared or
 * NotCleared when clearing is asked for.
 */
#include "core/register/register_backup.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/io/text_file.h"
#include "core/register/messages.h"

#include <cstdio>
#include <system_error>

namespace qm::reg {
namespace {

namespace fs = std::filesystem;
using app::MsgAnswer;
using app::MsgButtons;
using app::MsgIcon;

std::string twoDigits(int value) {
  char text[8];
  // Only the last two digits are kept, with a leading zero: 7 becomes "07", and a four-digit year
  // keeps its last two digits.
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

std::string title(const BackupContext &context) {
  return " " + context.documentWord + std::string(msg::kRegisterTitleTail);
}

void warn(app::Prompter &prompter, std::string text) {
  prompter.message({std::move(text), std::string(app::msg::kAppTitle), MsgIcon::Exclamation});
}

// The copy counts only once it reads back byte for byte as the register; a copy that does
// not is taken away again, so that no backup that looks whole is half of one.
bool copyAndVerify(const fs::path &registerFile, const fs::path &backup) {
  // The register is read before copying so that the copy can be compared byte for byte.
  const auto source = io::readFileBytes(registerFile);
  if (source && app::copyDataFile(registerFile, backup, true)) {
    const auto copied = io::readFileBytes(backup);
    if (copied && *copied == *source)
      return true;
  }
  std::error_code ec;
  // The error_code form does not throw when there is nothing to remove.
  fs::remove(backup, ec);
  return false;
}

} // namespace

std::string proposedBackupName(std::string_view registerFileName, app::CivilDate today,
                               bool internationalStyle) {
  // The ninth character of the register's file name goes into the name, or '.' for names shorter
  // than nine characters. Example: character '3', day 5, month 9 gives "RB3-0905yy.dab", or
  // "RB3-0509yy.dab" in the international style.
  const char digit = registerFileName.size() >= 9 ? registerFileName[8] : '.';
  const std::string day = twoDigits(today.day), month = twoDigits(today.month);
  return "RB" + std::string(1, digit) + "-" + (internationalStyle ? day + month : month + day) +
         twoDigits(today.year) + ".dab";
}

bool isBackupName(const fs::path &file) {
  // The case is folded, so ".dab", ".Dab" and ".csv" all pass.
  const std::string extension = app::upperAscii(file.extension().string());
  return extension == ".DAB" || extension == ".CSV";
}

BackupResult BackupRegister(RegisterList &list, const BackupContext &context,
                            app::Prompter &prompter) {
  BackupResult result;
  const std::string br(app::msg::kCrLf);
  const std::size_t rows = list.rows().size();
  // Under 200 rows the user must confirm; any answer but Yes stops before the dialog.
  if (rows < 200 &&
      prompter.message({std::string(msg::kFewRecordsHead) + std::to_string(rows) +
                            std::string(msg::kFewRecordsTail),
                        title(context), MsgIcon::Question, MsgButtons::YesNo, 1}) != MsgAnswer::Yes)
    return result;

  const std::string proposed = proposedBackupName(list.registerFile().filename().string(),
                                                  context.today, context.internationalStyle);
  const std::string chosen = prompter.chooseSaveFile(std::string(app::msg::kSaveBackupTitle),
                                                     std::string(msg::kBackupFilter),
                                                     (context.dataFolder / proposed).string());
  if (chosen.empty())
    return result; // cancelled: no backup is written anywhere
  result.file = chosen;
  result.outcome = BackupOutcome::Refused;
  std::error_code ec;
  // An error while checking counts as an existing file, so an existing backup is never
  // overwritten.
  if (fs::exists(result.file, ec) || ec) {
    warn(prompter, std::string(app::msg::kFilePrefix) + chosen +
                       std::string(app::msg::kAlreadyExists) + br +
                       std::string(app::msg::kCannotOverwriteBackup));
    return result;
  }
  if (!isBackupName(result.file)) {
    warn(prompter,
         std::string(app::msg::kInvalidExtension) + br + std::string(app::msg::kImproperExtension));
    return result;
  }
  if (!app::fileExists(list.registerFile())) {
    warn(prompter, std::string(msg::kRegisterNotFound));
    return result;
  }

  const std::string named =
      std::string(app::msg::kBackupFileHead) + chosen + std::string(msg::kBackupNameGap) + br;
  // On failure copyAndVerify has already removed the partial copy.
  if (!copyAndVerify(list.registerFile(), result.file)) {
    result.outcome = BackupOutcome::Failed;
    warn(prompter, named + std::string(msg::kNotSaved));
    return result;
  }
  result.outcome = BackupOutcome::Saved;
  // Emptying the register is only offered once the backup has been verified, and only a Yes clears
  // it.
  if (prompter.message({.text = named + std::string(msg::kHasBeenSaved) + br + br +
                                std::string(msg::kUseView) + br + br +
                                std::string(msg::kClearRegister),
                        .title = title(context),
                        .buttons = MsgButtons::YesNo,
                        .defaultButton = 1,
                        .id = msg::kClearQuestion}) != MsgAnswer::Yes)
    return result;

  std::string error;
  // Rewriting with no text empties the register. If that fails, the backup still stands and the
  // outcome is NotCleared.
  if (!io::rewriteFile(list.registerFile(), "", &error)) {
    app::reportError(prompter, error, msg::kBackupProcedure);
    result.outcome = BackupOutcome::NotCleared;
    return result;
  }
  // The list is refilled so that it shows the emptied register.
  list.RefillList(context.registerOptions, prompter);
  result.outcome = BackupOutcome::Cleared;
  return result;
}

} // namespace qm::reg
