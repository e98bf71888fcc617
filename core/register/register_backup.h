#pragma once
// Backing up the register: an exact copy of the register file under a name the user picks
// (a .dab backup or a .csv export, both five quoted fields a line), never over an existing
// file; then, when the copy reads back the same, the offer to start the register afresh.
#include "core/app/clock.h"
#include "core/app/prompter.h"
#include "core/register/register_list.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qm::reg {

struct BackupContext {
  std::string documentWord = "Check";
  std::filesystem::path dataFolder; // where the save dialog starts
  app::CivilDate today;
  bool internationalStyle = false; // day before month in the proposed name
  RegisterOptions registerOptions; // the list is loaded again after clearing
};

enum class BackupOutcome {
  Stopped, // the question answered No or the dialog cancelled
  Refused, // the name exists or has another extension; no register file
  Failed,  // the copy could not be made or did not read back the same
  Saved,
  Cleared,    // saved, and the register emptied as asked
  NotCleared, // saved, but the register could not be emptied as asked: told
};

struct BackupResult {
  BackupOutcome outcome = BackupOutcome::Stopped;
  std::filesystem::path file; // the backup chosen
};

// "RB", the account digit of Register<n>.dat ("." for Register.dat), "-", the day as six
// digits (DDMMYY in international style, MMDDYY otherwise) and ".dab": "RB3-053106.dab".
std::string proposedBackupName(std::string_view registerFileName, app::CivilDate today,
                               bool internationalStyle);

// Whether the name ends in .dab or .csv, in any letter case.
bool isBackupName(const std::filesystem::path &file);

[[nodiscard]] BackupResult BackupRegister(RegisterList &list, const BackupContext &context,
                                          app::Prompter &prompter);

} // namespace qm::reg
