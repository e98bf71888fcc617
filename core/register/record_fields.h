#pragma once
// What the manual record and deposit windows share: the account's options they read, the
// date and amount boxes as they are left, and booking one record with its balance change.
#include "core/app/clock.h"
#include "core/app/prompter.h"
#include "core/register/current_balance.h"
#include "core/register/register_list.h"
#include "core/text/date_options.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm::reg {

struct RecordContext {
  RegisterOptions registerOptions; // locale and currency mark
  BalanceOptions balanceOptions;   // document word, and how the balance file is written
  text::DateOptions dateOptions;
  app::CivilDate today;
};

// The box that gets "???" (or keeps its text) and the focus after a refusal.
enum class RecordField { None, Number, Date, Payee /* the deposit's source */, Memo, Amount };

enum class AddOutcome {
  Refused, // told; nothing written
  Failed,  // the record could not be written: told, nothing changed
  Added,
};

struct AddResult {
  AddOutcome outcome = AddOutcome::Refused;
  RecordField field = RecordField::None;
  RegisterRecord record;             // as written, when added
  bool advancesChequeNumber = false; // a cheque of the book, written by hand
  // Added, but a later step could not be saved (told already): the balance change, the
  // advanced next cheque number.
  bool balanceSaved = true;
  bool nextNumberSaved = true;
};

// Highest amounts the two windows take, in cents.
inline constexpr std::int64_t kRecordLimitCents = 9'999'999'999;
inline constexpr std::int64_t kDepositLimitCents = 99'999'999;

// The date box as it loses the focus: the record form of the date; a text that is no date
// stays as typed.
std::string leaveRecordDate(std::string_view typed, const RecordContext &context);
// Today in the record form, as both windows open.
std::string todayRecordDate(const RecordContext &context);
// Whether "OK" takes the date box: the date reader reads it (a blank or "???" never reads).
bool isRecordDate(std::string_view date, const RecordContext &context);

// The amount as the register stores it: the currency mark, a blank, the amount box text.
std::string registerAmountText(std::string_view amountBox, const RecordContext &context);

// Appends the record (double quotes turned into two apostrophes), then changes the balance
// by `balanceCents` when asked to, then reloads the list. A record that cannot be written
// is reported and changes nothing (Failed); a balance that cannot be saved after it is
// reported and leaves `balanceSaved` false.
AddResult bookRecord(RegisterList &list, CurrentBalance &balance, RegisterRecord &record,
                     std::optional<std::int64_t> balanceCents, const RecordContext &context,
                     app::Prompter &prompter);

// Hands every record of the register to `take`, creating a missing file first; false when
// the register cannot be read.
bool readRegisterForCheck(const RegisterList &list,
                          const std::function<void(const RegisterRecord &)> &take);

// "Reads as a number" compared as values: "007" and "7" are equal, "C07" is 0.
bool sameNumberValue(std::string_view a, std::string_view b);
bool valueAboveZero(std::string_view number);

} // namespace qm::reg
