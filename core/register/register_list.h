#pragma once
// The register list: the rows of the register file as the register window shows them,
// with the numbers and totals kept beside them.
#include "core/app/locale.h"
#include "core/app/prompter.h"
#include "core/register/column_sort.h"
#include "core/register/register_record.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::reg {

// Row icons by their image-list keys: "one" cheque, "two" manual, "three" void, "five"
// deposit; "four" marks a row booked since the last load.
enum class RowIcon { None, One, Two, Three, Four, Five };
std::string_view iconKey(RowIcon icon);
RowIcon iconOf(RecordKind kind);

struct RegisterRow {
  RegisterRecord record;
  RecordKind kind = RecordKind::Cheque;
  RowIcon icon = RowIcon::None;
  // The record's place among the records of the file (blank lines not counted), whatever
  // order the list shows; a deletion takes out exactly that record.
  std::size_t fileIndex = 0;
};

// Option2 ("Index", "Ascending", "Descending", under " Sorting method").
enum class SortSetting { Index, Ascending, Descending };

struct RegisterOptions {
  app::Locale locale = app::Locale::enUS();
  std::string currencyMark = "$";
  SortSetting sorting = SortSetting::Index;
  bool hideColorBars = false; // Check10 "Hide color bars": loaded rows get no icon
};

// The cheque of the main window as it is booked.
struct ChequeToBook {
  std::string number;
  std::string date;
  std::string payee;
  std::string memo;
  std::string amount; // the amount box's text, without the currency mark
  bool qmpPrinting = false;
};

// A row's text in a list column (0 number .. 4 amount).
inline std::string_view rowText(const RegisterRow &row, int column) {
  return columnText(row.record, column + 1);
}

// The register window's column headers: number and amount sort as numbers, the date as
// dates, payee and memo as texts.
ColumnSort registerColumnSort();

// The register record a booking appends for the cheque; `valid` false makes it a void entry
// whose payee is `voidText`.
RegisterRecord bookedRecord(const ChequeToBook &cheque, bool valid, std::string_view voidText,
                            const RegisterOptions &options);

// The order the Option2 setting asks for: by number, ascending or descending, or the file's.
void applySortSetting(std::vector<RegisterRow> &rows, const RegisterOptions &options);

class RegisterList {
public:
  explicit RegisterList(std::filesystem::path registerFile);

  const std::filesystem::path &registerFile() const { return registerFile_; }
  const std::vector<RegisterRow> &rows() const { return rows_; }

  // Reads the whole file into the list and recomputes the totals; a missing file is
  // created empty. A file that cannot be read is reported and leaves the list empty.
  void RefillList(const RegisterOptions &options, app::Prompter &prompter);

  // Opening an account reads none of its register, however long it has grown: the rows are
  // read when a window, a search or a report first asks for them. Until then bookings are
  // only appended to the file; the rows read later still mark them as booked since the load.
  bool isRead() const { return read_; }
  void readIfUnread(const RegisterOptions &options, app::Prompter &prompter) {
    if (!read_)
      RefillList(options, prompter);
  }
  // The next readIfUnread reads the file anew.
  void forgetRows();

  // Appends the cheque to the file (flushed) and adds its row. `valid` false books a void
  // entry whose payee is `voidText`. False, with `error` set, when the file was not written;
  // the list is then unchanged.
  bool saveIt(const ChequeToBook &cheque, bool valid, std::string_view voidText,
              const RegisterOptions &options, std::string *error = nullptr);

  // Orders the rows by a column (1 number .. 5 amount).
  void sortByColumn(int column, SortKind kind, bool ascending, const app::Locale &locale);
  // A click on a column header (0 number .. 4 amount) of the register window.
  bool sortByClick(ColumnSort &sort, int column, const app::Locale &locale) {
    return sort.sort(rows_, column, rowText, locale);
  }
  // The order the Option2 setting asks for after every load or booking.
  void applySortSetting(const RegisterOptions &options);

  // Takes the row out; the records after it in the file move up one place.
  void removeRow(std::size_t index);

  // Highest numbers of manual records ("A"/"C" numbers) and deposits, without their
  // letters; they only ever rise, across reloads too.
  std::string maxATMNo;
  std::string maxDepNo;
  std::string ValidateVoid;
  std::int64_t withdrawalTotal = 0; // cents: printed cheques and manual records
  std::int64_t searchTotal = 0;

private:
  void count(const RegisterRecord &record, RecordKind kind, const RegisterOptions &options);

  std::filesystem::path registerFile_;
  std::vector<RegisterRow> rows_;
  bool read_ = false;
  std::size_t bookedUnread_ = 0; // records appended while the rows were unread
};

} // namespace qm::reg
