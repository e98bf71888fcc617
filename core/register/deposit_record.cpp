/*
 * Drives the deposit form. openDeposit fills it with the next deposit number, today's date and the
 * source hint. AddDeposit checks the boxes in a fixed order and stops at the first refusal;
 * otherwise it books a record numbered "D" plus the number. Each refusal shows a message through
 * the prompter and, for the number, date or source box, puts the refusal mark in that box.
 */
#include "core/register/deposit_record.h"

#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/register/messages.h"
#include "core/register/record_messages.h"

namespace qm::reg {
namespace {

// Any '?' in the text counts as no entry, the same as a blank box.
bool blankOrQueried(std::string_view text) {
  return app::trimBlanks(text).empty() || text.find('?') != std::string_view::npos;
}

std::string valueText(std::string_view number) {
  return app::plainDecimal(app::readsAsNumber(number));
}

// Amount and None refusals leave every box as it is, and a refusal never advances the cheque
// number.
AddResult refuse(DepositForm &form, RecordField field, const std::string &text, std::string title,
                 app::Prompter &prompter) {
  prompter.message({text, std::move(title), app::MsgIcon::Information, app::MsgButtons::Ok, 0});
  std::string *box = field == RecordField::Number  ? &form.number
                     : field == RecordField::Date  ? &form.date
                     : field == RecordField::Payee ? &form.source
                                                   : nullptr;
  if (box != nullptr)
    *box = msg::kFieldRefused;
  return {AddOutcome::Refused, field, {}, false};
}

} // namespace

// The document word sits fourteenth in the list, between Sales and Cash.
std::vector<std::string> depositSources(std::string_view documentWord) {
  return {"Salary",
          "Direct Deposit",
          "Teller Deposit",
          "ATM Deposit",
          "Gift",
          "Rebate",
          "Refund",
          "Tips",
          "Donation",
          "Dividends",
          "Loan Payment",
          "Account Receivable",
          "Sales",
          std::string(documentWord),
          "Cash"};
}

std::string nextDepositNumber(std::string_view maxDepNo) {
  // Integer division drops the cents before one is added; next is zero only when maxDepNo reads as
  // -1.00 to -1.99, and then the answer is "01".
  const std::int64_t next = app::readsAsNumberCents(maxDepNo) / 100 + 1;
  if (next == 0)
    return "01";
  return app::leadingZeros(maxDepNo) + std::to_string(next);
}

std::string normalDepositNumber(std::string_view typed) {
  const std::string zeros = app::leadingZeros(typed);
  const auto value = app::readsAsNumber(typed);
  // Only a non-negative value of one digit with no leading zeros gains a zero: "5" gives "05",
  // "05" stays "05", and "12" stays "12".
  const bool singleDigit = value.integerDigits.size() <= 1 && !value.negative;
  if (zeros.empty() && singleDigit)
    return "0" + valueText(typed);
  return zeros + valueText(typed);
}

DepositForm openDeposit(std::string_view maxDepNo, const RecordContext &context) {
  DepositForm form;
  form.number = nextDepositNumber(maxDepNo);
  form.date = todayRecordDate(context);
  form.source = msg::kSourcePlaceholder;
  return form;
}

void leaveAmount(DepositForm &form, const app::Locale &locale) {
  // The amount is checked against kDepositLimitCents, and tooHigh keeps that result until the box
  // is left again.
  auto left = app::leaveAmountBox(form.amount, kDepositLimitCents, locale);
  form.amount = std::move(left.text);
  form.tooHigh = left.tooHigh;
}

AddResult AddDeposit(DepositForm &form, RegisterList &list, CurrentBalance &balance,
                     const RecordContext &context, app::Prompter &prompter) {
  const auto &locale = context.registerOptions.locale;
  const std::string title(msg::kDepositTitle);
  // OK may be pressed straight from a box: the boxes are read as they would be left.
  leaveAmount(form, locale);
  form.date = leaveRecordDate(form.date, context);

  // Typing after the hint (not over it) leaves it in front of the source: still no source.
  if (form.source.starts_with(msg::kSourcePlaceholder))
    return refuse(form, RecordField::Payee, std::string(msg::kChooseSource), title, prompter);
  // The amount limit is checked only after the source hint is gone, and before the number.
  if (form.tooHigh)
    return refuse(form, RecordField::Amount, std::string(msg::kDepositTooHigh), title, prompter);
  if (blankOrQueried(form.number) || !valueAboveZero(form.number))
    return refuse(form, RecordField::Number, std::string(msg::kEnterDepositNumber), title,
                  prompter);
  // The number is normalised before the duplicate search, so a typed "5" is looked for, and
  // booked, as "05".
  form.number = normalDepositNumber(form.number);

  // A deposit's number must differ from every other record's, cheques included.
  std::optional<std::string> taken;
  const bool read = readRegisterForCheck(list, [&](const RegisterRecord &record) {
    std::string bare = record.number;
    // Every 'D' is stripped from the register's numbers, so deposit "D05" and cheque "5" have the
    // same value; the message names the bare number.
    std::erase(bare, 'D');
    if (!taken && sameNumberValue(bare, form.number))
      taken = bare;
  });
  const std::string word = context.balanceOptions.documentWord;
  // An unreadable register refuses without marking a box, and the message uses the register's
  // title rather than the deposit's.
  if (!read)
    return refuse(form, RecordField::None,
                  std::string(msg::kCantFindHead) + word + std::string(msg::kCantFindTail),
                  " " + word + std::string(msg::kRegisterTitleTail), prompter);
  if (taken)
    return refuse(form, RecordField::Number,
                  std::string(msg::kRecordNumberHead) + *taken + std::string(msg::kInRegisterTail),
                  title, prompter);
  if (!isRecordDate(form.date, context))
    return refuse(form, RecordField::Date, std::string(msg::kEnterValidDate), title, prompter);
  if (blankOrQueried(form.source))
    return refuse(form, RecordField::Payee, std::string(msg::kEnterSource), title, prompter);

  const std::int64_t cents = app::readAmountCents(form.amount, locale);
  // A zero amount is reset to 0.00 in the box before the refusal.
  if (cents == 0) {
    form.amount = "0.00";
    return refuse(form, RecordField::Amount,
                  std::string(msg::kZeroDepositHead) + context.registerOptions.currencyMark +
                      std::string(msg::kZeroDepositTail),
                  title, prompter);
  }
  RegisterRecord record{"D" + form.number, form.date,
                        form.source + std::string(msg::kDepositMarker), form.remark,
                        registerAmountText(form.amount, context)};
  // Without addToBalance, the record is still booked, but with no balance change.
  return bookRecord(list, balance, record, form.addToBalance ? std::optional(cents) : std::nullopt,
                    context, prompter);
}

} // namespace qm::reg
