#pragma once
// frmQuery: the records of the register that match a date, a payee, an amount, a memo or a
// number, with the total paid among them.
#include "core/app/prompter.h"
#include "core/register/register_list.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm::reg {

// Option1(0) to Option1(4), the iType of fFindRecord.
enum class SearchBy { Date, Payee, Amount, Memo, Number };

// "Date", "Payee", "Amount", "Memo", "Cheque #": the options' captions.
std::string_view searchCaption(SearchBy by);
// Label1 above the search box: "Find (date) :" ...
std::string_view findLabel(SearchBy by);

struct SearchOptions {
  RegisterOptions registerOptions; // locale, currency mark, Option2 sorting
  std::string documentWord = "Check";
  bool depositsOnly = false; // Check1 "Deposits only"
};

struct SearchResult {
  // The rows listed; "No query." or "Not found." alone in the number column when there is
  // nothing to list.
  std::vector<RegisterRow> rows;
  bool found = false;     // the rows are records: "Print" is enabled
  std::int64_t total = 0; // cents paid by the matching records that are not deposits
  std::string hint;       // panel 1
  std::string searched;   // what was looked for, as a printed result's title says it
};

// "&Search": reads the register and lists the matching records, sorted as the register
// window sorts after loading. A missing register is told through the prompter.
SearchResult fFindRecord(const std::filesystem::path &registerFile, SearchBy by,
                         std::string_view strFind, const SearchOptions &options,
                         app::Prompter &prompter);

// Panel 2: "Total paid: $ 1,234.50".
std::string totalPaidText(std::int64_t cents, const RegisterOptions &options);

// The result list's column headers: column 1 sorts as text (first click descending), column 2
// as dates and column 5 as numbers, columns 3 and 4 as texts (first click ascending).
ColumnSort resultColumnSort();

} // namespace qm::reg
