#pragma once
// The batch window's list and its commands, apart from printing (session/batch_print.h):
// what is loaded when the window opens, Clear, Save, Load, Import, the column sort and
// the remembered list written when the window closes, and the edits made in the list (marks,
// amounts, memos). Every question goes through the Prompter; the window only shows `entries`
// and edits them through the functions here.
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/prompter.h"
#include "core/batch/batch_file.h"
#include "core/batch/batch_location.h"
#include "core/register/column_sort.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm::batch {

struct BatchListContext {
  std::filesystem::path dataFolder;
  int account = 0;                       // the open account's number
  std::filesystem::path payeeEditorFile; // FPayee<n>.dat of the open account
  app::Locale locale = app::Locale::enUS();
  app::CivilDate today;
  bool international = false;     // the words' international style: day first in file names
  std::string currencyMark = "$"; // what stands before the amounts of a list
};

enum class AmountEdit { Stored, NotAnAmount, NotAboveZero, TooHigh };

class BatchList {
public:
  BatchList(BatchListContext context, app::Prompter &prompter)
      : context_(std::move(context)), prompter_(prompter) {}

  std::vector<BatchEntry> entries;

  // The window's load: the remembered list when it still names a list for this account,
  // else the account's payee editor file. False when that file was missing: it is created
  // empty and the window closes at once.
  bool formLoad();
  // Every entry removed; no file changes.
  void clear();
  // Saves the list where the person chooses; false when it was not saved (cancelled,
  // refused, or the disk said no).
  bool saveBatch();
  void loadBatch();
  void importCsv();
  // A click on a column header: 0 the mark, 1 payee, 2 memo, 3 amount.
  void sortByColumn(int column);
  // Edits in the list. A tick as it was set or cleared.
  void setMarked(std::size_t row, bool marked);
  // The memo as typed; a double quote becomes two apostrophes, as no field can hold one.
  void setMemo(std::size_t row, std::string_view memo);
  // The amount as typed. Refused, with the reason told and the entry left as it was, when it
  // is no amount, not above zero, or above what a cheque may carry; else stored as the
  // payee files store it ("$ 1,250.00").
  AmountEdit setAmount(std::size_t row, std::string_view typed);
  // Marks, amounts, memos or the entries changed since the list was last loaded or saved.
  bool changed() const { return changed_; }
  // Closing the window: a changed list asks whether to save it first. False when the window
  // stays open (Cancel, or Yes and the list was not saved).
  bool mayClose();
  // Closing the window: the remembered list is written. False, with `error`, on failure.
  [[nodiscard]] bool formUnload(std::string *error = nullptr);

  const BatchLocation &location() const { return location_; }
  // "BL" and today as MMddyy (ddMMyy in the international style).
  std::string defaultFileName() const;

private:
  bool loadRecords(const std::filesystem::path &file);
  void loadFromChosenFile(std::string_view title, std::string_view filter);
  bool rememberedListUsable();
  void fileError(std::string text);
  std::string startFolder() const;
  AmountReading amountReading() const { return {context_.currencyMark, context_.locale}; }

  BatchListContext context_;
  app::Prompter &prompter_;
  BatchLocation location_;
  // Amounts sort as numbers, the rest as texts (marked entries first on the first click);
  // another column starts from its first click again.
  reg::ColumnSort sort_{
      {reg::SortKind::Texts, reg::SortKind::Texts, reg::SortKind::Texts, reg::SortKind::Numbers},
      reg::ColumnSort::Memory::LastColumn};
  bool changed_ = false;
};

} // namespace qm::batch
