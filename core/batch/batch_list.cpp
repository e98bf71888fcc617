/*
 * BatchList holds the batch window's entries and the remembered list location, and changed_
 * records whether the entries differ from what was last loaded or saved. formLoad picks the first
 * list: the remembered file if it still passes acceptance and the account question, else the payee
 * editor file, else it creates that file and tells the window to close. Every load goes through
 * loadRecords, which clears changed_. saveBatch and the chosen-file loads also set location_ to
 * the file and the current account. The setters raise changed_ only when a value really differs,
 * and mayClose asks to save before it lets the window go.
 */
#include "core/batch/batch_list.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/batch/messages.h"
#include "core/cheque/messages.h"
#include "core/io/text_file.h"
#include "core/payees/list_file.h"
#include "core/payees/payee_amount.h"
#include "core/payees/payee_editing.h"
#include "core/register/column_sort.h"

#include <cstdio>
#include <stdexcept>

namespace qm::batch {
namespace fs = std::filesystem;
using app::MsgAnswer;
using app::MsgButtons;
using app::MsgIcon;

namespace {
const std::string kBr(app::msg::kCrLf);
// A message box has room for this many of a file's unread lines; the rest are counted.
constexpr std::size_t kUnreadShownAtMost = 20;
} // namespace

std::string BatchList::defaultFileName() const {
  const auto &d = context_.today;
  const int first = context_.international ? d.day : d.month;
  const int second = context_.international ? d.month : d.day;
  char name[16];
  // BL plus three two-digit parts: day, month, year for an international setting, otherwise month,
  // day, year. So 14 December 2026 gives BL121426, or BL141226 internationally. The % 100 keeps
  // each part to two digits.
  std::snprintf(name, sizeof name, "BL%02d%02d%02d", first % 100, second % 100, d.year % 100);
  return name;
}

std::string BatchList::startFolder() const {
  // The remembered list's folder, or empty when none is remembered, so the file dialogs open where
  // the last list was.
  return location_.path.empty() ? std::string() : fs::path(location_.path).parent_path().string();
}

void BatchList::fileError(std::string text) {
  prompter_.message({std::move(text), std::string(app::msg::kFileErrorTitle), MsgIcon::Exclamation,
                     MsgButtons::Ok});
}

// The remembered list is taken only when it still passes the acceptance test, and a list
// that another account used only when the user says so.
bool BatchList::rememberedListUsable() {
  // A missing file is simply not used. A present one that fails acceptance is reported and
  // forgotten, and formUnload later writes that empty location.
  if (location_.path.empty() || !app::fileExists(location_.path))
    return false;
  if (!acceptsAsBatchFile(location_.path, context_.locale)) {
    fileError(std::string(app::msg::kInvalidFormat) + location_.path +
              std::string(app::msg::kTryAgain));
    location_ = {};
    return false;
  }
  // Account 0 ties the list to no account and asks nothing. A yes ties the list to the current
  // account, so later checks take it as this account's.
  if (location_.account != 0 && location_.account != context_.account) {
    const auto answer = prompter_.message(
        {std::string(msg::kOtherAccountHead) + location_.path +
             std::string(msg::kOtherAccountTail) + kBr + std::string(msg::kOtherAccountQuestion),
         std::string(app::msg::kAppTitle), MsgIcon::Question, MsgButtons::YesNo, 1});
    if (answer != MsgAnswer::Yes)
      return false;
    location_.account = context_.account;
  }
  return true;
}

bool BatchList::formLoad() {
  bool keepOpen = true;
  app::trapErrors(prompter_, msg::kFormLoadProcedure, [&] {
    location_ = readBatchLocation(context_.dataFolder);
    // A remembered list that fails to load falls through to the payee editor file. A failed load
    // of that file still returns with the window kept open.
    if (rememberedListUsable() && loadRecords(location_.path))
      return;
    if (app::fileExists(context_.payeeEditorFile)) {
      loadRecords(context_.payeeEditorFile);
      return;
    }
    std::string error;
    // With neither list present, the payee editor file is created, any error is reported, and
    // formLoad returns false either way.
    if (!io::ensureFileExists(context_.payeeEditorFile, &error))
      app::reportError(prompter_, error, msg::kFormLoadProcedure);
    keepOpen = false;
  });
  return keepOpen;
}

bool BatchList::loadRecords(const fs::path &file) {
  bool loaded = false;
  app::trapErrors(prompter_, msg::kLoadRecordsProcedure, [&] {
    // The whole file is read before any state changes, so a failed read leaves the entries, the
    // sort and changed_ as they were.
    auto read = readBatchFile(file, amountReading());
    if (!read)
      throw std::runtime_error(app::msg::cannotRead(file.string()));
    entries = std::move(read->entries);
    // The new entries come in file order, so the previous sort state is dropped.
    sort_.reset();
    changed_ = false;
    loaded = true;
    // The list is already replaced and counted as loaded when some lines were left out; the
    // message only reports them.
    if (!read->unread.empty())
      fileError(unreadLinesText(file.string(), read->unread, kUnreadShownAtMost));
  });
  return loaded;
}

void BatchList::clear() {
  // Clearing an already empty list is no change.
  changed_ = changed_ || !entries.empty();
  entries.clear();
}

bool BatchList::saveBatch() {
  const std::string name = defaultFileName();
  // Proposes the default name inside the remembered list's folder, or the bare name when no list
  // is remembered.
  const std::string proposed =
      location_.path.empty() ? name : (fs::path(startFolder()) / name).string();
  const std::string path = prompter_.chooseSaveFile(std::string(msg::kSaveTitle),
                                                    std::string(msg::kSaveFilter), proposed);
  if (path.empty())
    return false; // cancelled: nothing to save, nothing to say
  if (app::fileExists(path)) {
    const auto answer = prompter_.message(
        {std::string(app::msg::kFilePrefix) + path + std::string(app::msg::kAlreadyExists) + kBr +
             std::string(msg::kOverwrite),
         std::string(app::msg::kAppTitle), MsgIcon::Question, MsgButtons::YesNo});
    if (answer != MsgAnswer::Yes)
      return false;
  }
  const std::string upper = app::upperAscii(path);
  // The test runs on the upper-cased path after the overwrite question and looks for ".PBL" or
  // ".CSV" anywhere in it.
  if (upper.find(".PBL") == std::string::npos && upper.find(".CSV") == std::string::npos) {
    prompter_.message(
        {std::string(app::msg::kInvalidExtension) + kBr + std::string(app::msg::kImproperExtension),
         std::string(app::msg::kAppTitle), MsgIcon::Exclamation});
    return false;
  }
  std::string error;
  // After a failed write, location_ and changed_ stay as they were, so the list still counts as
  // unsaved.
  if (!writeBatchFile(path, entries, &error)) {
    app::reportError(prompter_, std::string(msg::kNotSaved) + error, msg::kSaveProcedure);
    return false;
  }
  prompter_.message(
      {std::string(msg::kBatchFileHead) + path + "   " + kBr + std::string(app::msg::kHasBeenSaved),
       std::string(app::msg::kAppTitle), MsgIcon::Information});
  // The saved file becomes the remembered list, tied to the current account.
  location_ = {path, context_.account};
  changed_ = false;
  return true;
}

void BatchList::loadFromChosenFile(std::string_view title, std::string_view filter) {
  const std::string path =
      prompter_.chooseFile(std::string(title), std::string(filter), startFolder());
  if (path.empty())
    return;
  if (!app::fileExists(path)) {
    fileError(app::msg::fileDoesNotExist(fs::path(path).filename().string()));
    return;
  }
  if (!acceptsAsBatchFile(path, context_.locale)) {
    fileError(std::string(app::msg::kInvalidFormat) + path + std::string(app::msg::kTryAgain));
    return;
  }
  // The replace question is asked only when entries would be lost. location_ moves to the new file
  // only if its load succeeds.
  if (!entries.empty() &&
      prompter_.message({std::string(msg::kReplaceList), std::string(app::msg::kAppTitle),
                         MsgIcon::Question, MsgButtons::YesNo, 1}) != MsgAnswer::Yes)
    return;
  if (loadRecords(path))
    location_ = {path, context_.account};
}

void BatchList::loadBatch() {
  loadFromChosenFile(msg::kOpenTitle, msg::kOpenFilter);
}

void BatchList::importCsv() {
  loadFromChosenFile(msg::kImportTitle, msg::kImportFilter);
}

void BatchList::sortByColumn(int column) {
  // The mark sorts as the text "1" or "0", and column 3 and any other number sort by the stored
  // amount text, currency mark included.
  sort_.sort(
      entries, column,
      [](const BatchEntry &entry, int by) -> std::string_view {
        switch (by) {
        case 0:
          return entry.marked ? "1" : "0";
        case 1:
          return entry.payee;
        case 2:
          return entry.memo;
        default:
          return entry.amount;
        }
      },
      context_.locale);
}

void BatchList::setMarked(std::size_t row, bool marked) {
  auto &entry = entries.at(row);
  // changed_ only ever turns true here, and only a real difference sets it.
  changed_ = changed_ || entry.marked != marked;
  entry.marked = marked;
}

void BatchList::setMemo(std::size_t row, std::string_view memo) {
  auto &entry = entries.at(row);
  // Quotes are replaced before the comparison, so a memo that stores the same as before counts as
  // no change.
  std::string stored = app::noDoubleQuotes(memo);
  changed_ = changed_ || entry.memo != stored;
  entry.memo = std::move(stored);
}

AmountEdit BatchList::setAmount(std::size_t row, std::string_view typed) {
  auto &entry = entries.at(row);
  const auto cents = batchAmountCents(typed, amountReading());
  // Checked in this order: unreadable, then zero or below, then above kAmountLimitCents. For
  // example, "0" gives NotAboveZero. On any refusal the entry keeps its old amount.
  const AmountEdit result = !cents                               ? AmountEdit::NotAnAmount
                            : *cents <= 0                        ? AmountEdit::NotAboveZero
                            : *cents > payees::kAmountLimitCents ? AmountEdit::TooHigh
                                                                 : AmountEdit::Stored;
  if (result != AmountEdit::Stored) {
    const std::string text = result == AmountEdit::NotAnAmount
                                 ? std::string(msg::kNotAnAmountHead) + std::string(typed) +
                                       std::string(msg::kNotAnAmountTail)
                             : result == AmountEdit::NotAboveZero
                                 ? std::string(msg::kAmountNotAboveZero)
                                 : std::string(cheque::msg::kAmountTooHigh);
    prompter_.message({text, std::string(app::msg::kAppTitle), MsgIcon::Exclamation});
    return result;
  }
  // The stored text is rebuilt from the cents, grouped with two decimals and carrying the
  // account's currency mark, so a typed "1250" is kept in the list's own form, not as typed.
  std::string stored =
      payees::storedAmount(context_.currencyMark,
                           app::formatCents(*cents, app::NumberPattern::Grouped2, context_.locale));
  changed_ = changed_ || entry.amount != stored;
  entry.amount = std::move(stored);
  return result;
}

bool BatchList::mayClose() {
  if (!changed_)
    return true;
  const auto answer = prompter_.message(
      {std::string(msg::kSaveChanges) + kBr + std::string(msg::kSaveChangesQuestion),
       std::string(app::msg::kAppTitle), MsgIcon::Question, MsgButtons::YesNoCancel});
  // No closes without saving, and Yes closes only if the save succeeds; a cancelled dialog or
  // failed write keeps the window open. Cancel keeps it open too.
  if (answer == MsgAnswer::No)
    return true;
  return answer == MsgAnswer::Yes && saveBatch();
}

bool BatchList::formUnload(std::string *error) {
  // Writes the remembered location as it now stands, including one cleared after failing
  // acceptance.
  return writeBatchLocation(context_.dataFolder, location_, error);
}

} // namespace qm::batch
