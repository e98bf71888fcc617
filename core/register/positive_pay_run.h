#pragma once
// One positive-pay export as the register window and the command line run it: the profile
// read, the range settled (since the last export, when asked), the file chosen, the register
// read, the file written whole, and the end of the range kept for the next export.
#include "core/app/account_context.h"
#include "core/app/prompter.h"
#include "core/register/positive_pay.h"
#include "core/settings/account_settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::reg {

// The account's extras keys: the last day covered by an export (the latest of all of them)
// and the day the export that reached it was made, both "YYYY-MM-DD".
inline constexpr std::string_view kPayLastEndKey = "positivepay.last-to";
inline constexpr std::string_view kPayLastMadeKey = "positivepay.exported-on";

struct PayRunRequest {
  std::string profile = std::string(kDefaultPayProfile);
  std::optional<app::CivilDate> from = {};
  std::optional<app::CivilDate> to = {}; // none: today, so that a cheque dated ahead waits its day
  bool sinceLast = false;                // from the day after the last export's end, not `from`
  std::filesystem::path file = {};       // none: asked through the save dialog
};

struct PayRunContext {
  std::filesystem::path registerFile;
  std::filesystem::path extrasFile;
  std::filesystem::path profileFolder;
  PayAccount account;
  app::CivilDate today;
};

// The open account's files and settings as the export reads them: the bank account number
// of the settings' Personal page, the currency mark, the record date form.
PayRunContext payRunContext(const settings::AccountSettings &values,
                            const app::AccountContext &account, const app::Locale &locale,
                            app::CivilDate today, std::filesystem::path profileFolder);

enum class PayRunOutcome {
  Written,
  Cancelled, // the save dialog or the replace question said no
  Refused,   // told; nothing written
  Failed,    // the register could not be read or the file not written: told
};

struct PayRunResult {
  PayRunOutcome outcome = PayRunOutcome::Refused;
  std::filesystem::path file;
  PayRange range;
  std::size_t issued = 0;
  std::size_t voided = 0;
  std::vector<std::string> undated; // numbers of the records left out
  std::size_t unnumbered = 0;       // cheques of the range without a number, left out
  bool remembered = false;          // the range's end was saved for the next export
};

// The last day an export of the account covered; none before its first export.
std::optional<app::CivilDate> lastPayExportEnd(const std::filesystem::path &extrasFile);
// The first day "since the last export" covers: the day after that last day, or the day
// itself when it was not over as the export was made. Cheques written later that day go
// then, and those sent already go again, which the bank takes as a repeat: better than never.
std::optional<app::CivilDate> sinceLastStart(const std::filesystem::path &extrasFile);
// What the export window says of the last export: the days it covered and where "since last
// export" starts, or that there was none.
std::string lastPayExportNote(const std::filesystem::path &extrasFile);

// Every refusal and failure is told through the prompter; a written file is not (the caller
// says so in its own way, with payRunSummary).
PayRunResult runPositivePay(const PayRunRequest &request, const PayRunContext &context,
                            app::Prompter &prompter);

// "3 cheques issued and 1 voided were written to FILE." and, when records were left out,
// the note that says which.
std::string payRunSummary(const PayRunResult &result);
// Which records were left out and why; empty when none were.
std::string payLeftOutNote(const PayRunResult &result);

} // namespace qm::reg
