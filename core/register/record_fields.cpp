/*
 * Helpers shared by the manual record and deposit windows. Dates are written and read through the
 * text date functions with the account's date options and locale, and amounts are prefixed with
 * the currency mark. bookRecord appends the record line first, then applies any balance change,
 * then refills the list. Number boxes are compared by the value app::readsAsNumber gives them.
 */
#include "core/register/record_fields.h"

#include "core/app/error_report.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/app/short_date.h"
#include "core/io/text_file.h"
#include "core/register/record_messages.h"
#include "core/text/check_date.h"

namespace qm::reg {

std::string leaveRecordDate(std::string_view typed, const RecordContext &context) {
  return text::FormatRecordDate(typed, context.dateOptions, context.registerOptions.locale);
}

std::string todayRecordDate(const RecordContext &context) {
  // Today goes through the same path as a typed date, so it reads exactly as a date the user would
  // have left in the box.
  return leaveRecordDate(app::shortDateText(context.today, context.registerOptions.locale),
                         context);
}

bool isRecordDate(std::string_view date, const RecordContext &context) {
  return text::readRecordDate(date, context.dateOptions, context.registerOptions.locale)
      .has_value();
}

std::string registerAmountText(std::string_view amountBox, const RecordContext &context) {
  return context.registerOptions.currencyMark + " " + std::string(amountBox);
}

AddResult bookRecord(RegisterList &list, CurrentBalance &balance, RegisterRecord &record,
                     std::optional<std::int64_t> balanceCents, const RecordContext &context,
                     app::Prompter &prompter) {
  // The fields are cleaned in place, so the caller's record also holds the text that was written.
  for (std::string *field :
       {&record.number, &record.date, &record.payee, &record.memo, &record.amount})
    *field = app::noDoubleQuotes(*field);
  // Built after cleaning, so result.record is the record as written; it stays Failed until the
  // append succeeds.
  AddResult result{AddOutcome::Failed, RecordField::None, record};
  // The record first: a balance changed for a record that never reached the file would
  // be wrong with nothing in the register to show why.
  std::string error;
  if (!io::appendTextLine(list.registerFile(), registerLine(record), &error)) {
    app::reportError(prompter, error, msg::kAddRecordProcedure);
    return result;
  }
  result.outcome = AddOutcome::Added;
  // A balance that fails to save still leaves the outcome Added, because the record is already in
  // the file.
  if (balanceCents && !balance.change(*balanceCents, context.balanceOptions, &error)) {
    app::reportError(prompter, error, msg::kAddRecordProcedure);
    result.balanceSaved = false;
  }
  // The list is refilled even when the balance was not saved, so the new record shows either way.
  list.RefillList(context.registerOptions, prompter);
  return result;
}

bool readRegisterForCheck(const RegisterList &list,
                          const std::function<void(const RegisterRecord &)> &take) {
  // Creating a missing register first lets a new account read as empty instead of failing.
  if (!io::ensureFileExists(list.registerFile()))
    return false;
  return readRegisterFile(list.registerFile(), [&](RegisterRecord &&record) { take(record); })
      .has_value();
}

bool sameNumberValue(std::string_view a, std::string_view b) {
  return app::readsAsNumber(a) == app::readsAsNumber(b);
}

bool valueAboveZero(std::string_view number) {
  const auto value = app::readsAsNumber(number);
  // Negative and zero values are both refused, as is any text that reads as 0.
  return !value.negative && !value.isZero();
}

} // namespace qm::reg
