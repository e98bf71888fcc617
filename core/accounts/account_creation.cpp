/*
 * Adds an account: checks the requested name against the listed ones and the custom cheque size
 * against its ranges, takes the lowest free number, makes the numbered files from the folder's
 * templates and only then appends the Accounts.dat line. The returned AddResult carries the
 * number, file names, listed name and size text that presetNewAccountSettings writes into a store
 * loaded from the template Default.dat. saveNewAccountSettings adds the save into the account's
 * own file. Each refusal informs the user through the prompter and returns its own status.
 */
#include "core/accounts/account_creation.h"

#include "core/accounts/messages.h"
#include "core/app/accounts_file.h"
#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/letter_case.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/io/text_file.h"
#include "core/settings/messages.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_store.h"
#include "core/settings/shared_settings.h"

#include <algorithm>
#include <cctype>

namespace qm::accounts {
namespace fs = std::filesystem;
using app::MsgButtons;
using app::MsgIcon;

namespace {

void inform(app::Prompter &prompter, std::string text) {
  prompter.message({std::move(text), std::string(app::msg::kAppTitleSpaced), MsgIcon::Information,
                    MsgButtons::Ok, 0});
}

// Compares in thousandths: "4.5" reads as 4500, so "4.501" (4501) is outside while "2.000" at the
// lower bound is inside.
bool outside(const std::string &text, const char *low, const char *high) {
  const auto value = app::readsAsNumber(text).scaled(3);
  return value > app::readsAsNumber(high).scaled(3) || value < app::readsAsNumber(low).scaled(3);
}

// Custom joins the two fields as typed, so 7 and 3.00 give "7 x 3.00"; Wallet, and any value not
// listed, give the wallet size.
std::string sizeText(const NewAccount &request) {
  switch (request.size) {
  case ChequeSize::Business:
    return "8.25 x 3";
  case ChequeSize::Custom:
    return request.customLength + " x " + request.customHeight;
  case ChequeSize::Wallet:
    break;
  }
  return "6 x 2.75";
}

bool copyTemplatesAndCreateFiles(const fs::path &folder, const app::AccountFiles &files,
                                 ChequeSize size, std::string &error) {
  // Only the business size has its own layout template; wallet and custom both start from
  // Layout.dat.
  const char *layoutTemplate = size == ChequeSize::Business ? "BLayout.dat" : "Layout.dat";
  const std::pair<const char *, const std::string &> copies[] = {
      {"Default.dat", files.settings}, {"Fonts.dat", files.fonts}, {layoutTemplate, files.layout}};
  for (const auto &[source, target] : copies)
    if (!app::copyDataFile(folder / source, folder / target, false)) {
      error = "Cannot copy " + std::string(source) + " to " + target;
      return false;
    }
  // The other four files are only made to exist, empty when new; notes, extras and addresses are
  // not made here.
  for (const auto *name :
       {&files.payeeEditor, &files.dropDown, &files.registerFile, &files.balance})
    if (!io::ensureFileExists(folder / *name, &error))
      return false;
  return true;
}

} // namespace

AddResult addAccount(const fs::path &dataFolder, const NewAccount &request,
                     app::Prompter &prompter) {
  AddResult result;
  // The name is cut before any check, so a '?' past the cut is never seen. Blanks around it and
  // letter case are ignored when comparing, so " primary checking " matches a listed Primary
  // Checking.
  const std::string name = app::firstCharacters(request.name, app::kMaxAccountNameLength);
  const std::string wanted = app::upperLetters(app::trimBlanks(name));
  if (wanted.empty() || name.find('?') != std::string::npos) {
    inform(prompter, std::string(settings::msg::kEnterAccountName));
    result.status = AddStatus::NameRefused;
    return result;
  }
  const fs::path accountsPath = dataFolder / app::kAccountsFileName;
  const auto entries = app::readAccountsFile(accountsPath);
  for (const auto &entry : entries)
    if (app::upperLetters(app::trimBlanks(entry.name)) == wanted) {
      inform(prompter, std::string(msg::kExistsHead) + name + std::string(msg::kExistsTail));
      result.status = AddStatus::NameTaken;
      return result;
    }
  // Takes the lowest number no line lists: with 1, 2 and 4 listed it is 3. Numbers are compared as
  // text, so a line numbered "01" does not hold 1.
  for (int n = 1; n <= app::kMaxAccounts && result.number == 0; ++n)
    if (std::none_of(entries.begin(), entries.end(),
                     [&](const auto &entry) { return entry.number == std::to_string(n); }))
      result.number = n;

  // Both custom sizes are checked whatever size was chosen; the defaults 3.00 and 8.25 pass.
  if (outside(request.customHeight, "2", "4.5")) {
    inform(prompter, std::string(msg::kHeightRange));
    result.status = AddStatus::HeightRefused;
    return result;
  }
  if (outside(request.customLength, "5", "8.5")) {
    inform(prompter, std::string(msg::kLengthRange));
    result.status = AddStatus::LengthRefused;
    return result;
  }
  // Nine accounts are all the file names allow; never create files without a number.
  if (result.number == 0) {
    inform(prompter, std::string(msg::kAllNumbersUsed));
    result.status = AddStatus::NoFreeNumber;
    return result;
  }
  result.sizeText = sizeText(request);
  result.name = name;
  result.files = app::AccountFiles::forNumber(result.number);

  // The files come first and the list line last, so that a failure never lists an account
  // whose files are missing.
  std::string error;
  if (!copyTemplatesAndCreateFiles(dataFolder, result.files, request.size, error) ||
      !app::appendAccountEntry(accountsPath, {std::to_string(result.number), name}, &error)) {
    app::reportError(prompter, error + std::string(msg::kCannotAdd), msg::kAddProcedure);
    result.status = AddStatus::Failed;
    return result;
  }
  result.status = AddStatus::Added;
  return result;
}

bool presetNewAccountSettings(settings::SettingsStore &store,
                              const security::RegistryFile &registry, const fs::path &dataFolder,
                              const AddResult &added, const std::string &name) {
  // The shared settings go in first; the template load then fills the rest, and the name and size
  // are set over what it read.
  settings::readSharedSettings(store, registry, dataFolder);
  settings::LoadRequest request;
  request.dataFolder = dataFolder;
  request.dataFile = app::AccountFiles::forNumber(0).settings;
  if (settings::loadData(store, request) != settings::LoadOutcome::Loaded)
    return false;
  store.setText(settings::kChequeSizeControl, added.sizeText);
  // Cut again because `name` is the caller's string, which need not be added.name.
  store.setText(settings::kAccountNameControl,
                app::firstCharacters(name, app::kMaxAccountNameLength));
  return true;
}

bool saveNewAccountSettings(settings::SettingsStore &store, const security::RegistryFile &registry,
                            const std::filesystem::path &dataFolder, const AddResult &added,
                            const std::string &name, std::string *error) {
  // Nothing is saved unless the preset loaded the template.
  return presetNewAccountSettings(store, registry, dataFolder, added, name) &&
         settings::saveData(store, dataFolder, added.files.settings, error);
}

bool addFirstAccountAsked(app::Prompter &prompter) {
  const std::string br(app::msg::kCrLf);
  // Only a Yes answer returns true; No or any other answer gives false.
  return prompter.message({std::string(app::msg::kNoAccountsQuestion) + br +
                               std::string(app::msg::kNoAccountsExitNote),
                           std::string(app::msg::kAppTitleSpaced), app::MsgIcon::Information,
                           app::MsgButtons::YesNo, 0}) == app::MsgAnswer::Yes;
}

} // namespace qm::accounts
