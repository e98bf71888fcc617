#pragma once
// Adding an account: its number, its line in Accounts.dat and its files made from the
// templates of the data folder. The settings of the new account are chosen afterwards in
// the settings window (or set by the command line) from the returned values.
#include "core/app/account_context.h"
#include "core/app/prompter.h"
#include "core/security/registry_file.h"

#include <filesystem>
#include <string>

namespace qm::settings {
class SettingsStore;
}

namespace qm::accounts {

enum class ChequeSize { Wallet, Business, Custom }; // option buttons Option1(0..2)

struct NewAccount {
  std::string name = "Primary Checking"; // txtAName
  ChequeSize size = ChequeSize::Wallet;
  std::string customLength = "8.25"; // txtCSizeL
  std::string customHeight = "3.00"; // txtCSizeH
};

enum class AddStatus {
  Added,
  NameRefused,
  NameTaken,
  HeightRefused,
  LengthRefused,
  NoFreeNumber,
  Failed
};

struct AddResult {
  AddStatus status = AddStatus::Failed;
  int number = 0;
  std::string sizeText; // for txtChkSize, "8.25 x 3"
  std::string name;     // as listed: the name asked for, cut to kMaxAccountNameLength characters
  app::AccountFiles files;
};

// Add-account OK: checks the name and the sizes, takes the first free number, appends the
// line and copies the templates. Every refusal is told through the prompter.
AddResult addAccount(const std::filesystem::path &dataFolder, const NewAccount &request,
                     app::Prompter &prompter);

// After an account was added: its settings start from the template Default.dat with the
// account's name and cheque size, and with the user's ID key and the shared printer options
// as every other account has them. The settings window shows them and its OK saves them
// into the account's own file; the command line saves them at once.
bool presetNewAccountSettings(settings::SettingsStore &store,
                              const security::RegistryFile &registry,
                              const std::filesystem::path &dataFolder, const AddResult &added,
                              const std::string &name);

// With no settings window to show them, the new account's settings are preset and saved at
// once. False, with `error` set, when they could not be written.
bool saveNewAccountSettings(settings::SettingsStore &store, const security::RegistryFile &registry,
                            const std::filesystem::path &dataFolder, const AddResult &added,
                            const std::string &name, std::string *error);

// No account is listed: asks whether to add one (true) or to end the program.
bool addFirstAccountAsked(app::Prompter &prompter);

} // namespace qm::accounts
