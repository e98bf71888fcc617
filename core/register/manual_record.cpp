/*
 * Drives the form for a record typed in by hand: a cheque, or an ATM, teller, EFT or point-of-sale
 * withdrawal. manualKindView gives each kind's labels and any fixed payee. chooseKind and
 * setVoided keep the number, payee, memo and amount in step with the kind and the void state.
 * AddManualRecord reads the boxes as if they were left, checks them in a fixed order and books the
 * record through bookRecord; a voided cheque is booked with the void text as its amount and no
 * balance change.
 */
#include "core/register/manual_record.h"

#include "core/app/ascii_case.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/register/messages.h"
#include "core/register/record_messages.h"

namespace qm::reg {
namespace {

bool blankOrQueried(std::string_view text) {
  return app::trimBlanks(text).empty() || text.find('?') != std::string_view::npos;
}

// Removes every copy of the letter wherever it stands; the match is case-sensitive.
std::string withoutLetter(std::string_view text, char letter) {
  std::string out(text);
  std::erase(out, letter);
  return out;
}

// One refusal: the message, and the box that shows "???" and takes the focus.
AddResult refuse(ManualRecordForm &form, RecordField field, const std::string &text,
                 const RecordContext &context, app::Prompter &prompter) {
  prompter.message(
      {text, " " + context.balanceOptions.documentWord + std::string(msg::kRegisterTitleTail),
       app::MsgIcon::Information, app::MsgButtons::Ok, 0});
  // A locked payee box keeps its fixed text, and Amount and None refusals mark no box.
  std::string *box = field == RecordField::Number                         ? &form.number
                     : field == RecordField::Date                         ? &form.date
                     : field == RecordField::Payee && !form.payeeLocked() ? &form.payee
                                                                          : nullptr;
  if (box != nullptr)
    *box = msg::kFieldRefused;
  return {AddOutcome::Refused, field, {}, false};
}

} // namespace

ManualKindView manualKindView(ManualKind kind, std::string_view documentWord) {
  const std::string word(documentWord);
  switch (kind) {
  case ManualKind::Check:
    // Only the cheque view takes its labels from the document word and carries true in both flags.
    return {true, word + " #", word + " date", "Payee name", "Memo", "", true};
  case ManualKind::Atm:
    return {false,         "ATM withdrawal", "Date",
            "Transaction", "ATM location",   std::string(msg::kAtmPayee),
            false};
  case ManualKind::Teller:
    return {false,         "Teller withdrawal", "Date",
            "Transaction", "Bank, Branch",      std::string(msg::kTellerPayee),
            false};
  case ManualKind::Eft:
    return {false, "Electronic Funds Transfer", "Date", "Payee/Dest", "Transaction #", "", false};
  case ManualKind::Pos:
    break;
  }
  // Pos, and any value outside the enum, falls out of the switch to this view.
  return {false, "Point Of Sale Transaction", "Date", "Retailer", "Remarks", "", false};
}

std::string_view payeePrefix(ManualKind kind) {
  // Only Pos and Eft payees get a prefix; every other kind gets an empty one.
  return kind == ManualKind::Pos   ? msg::kPosPrefix
         : kind == ManualKind::Eft ? msg::kEftPrefix
                                   : std::string_view();
}

std::string nextWithdrawalNumber(std::string_view maxATMNo) {
  const auto next = app::readsAsNumberCents(maxATMNo) / 100 + 1;
  // One is added to the whole value, and results below ten get a zero: 7 gives "C08", while 9
  // gives "C10".
  return (next < 10 ? "C0" : "C") + std::to_string(next);
}

bool ManualRecordForm::payeeLocked() const {
  return voided || kind == ManualKind::Atm || kind == ManualKind::Teller;
}

ManualRecordForm openManualRecord(std::string nextChequeNumber, const RecordContext &context) {
  ManualRecordForm form;
  form.number = std::move(nextChequeNumber);
  form.date = todayRecordDate(context);
  return form;
}

void chooseKind(ManualRecordForm &form, ManualKind kind, std::string_view maxATMNo,
                std::string_view nextChequeNumber) {
  // Leaving Check clears the void first, so its void texts do not stay in the boxes.
  if (kind != ManualKind::Check && form.voided)
    setVoided(form, false);
  form.kind = kind;
  form.number =
      kind == ManualKind::Check ? std::string(nextChequeNumber) : nextWithdrawalNumber(maxATMNo);
  // Only lockedPayee is read here, so the document word does not matter; kinds without a fixed
  // payee get an empty one, which also clears any typed payee.
  form.payee = manualKindView(kind, "").lockedPayee;
}

void setVoided(ManualRecordForm &form, bool voided) {
  if (form.kind != ManualKind::Check)
    voided = false;
  // Setting the same state again does nothing, so a typed payee, memo and amount survive.
  if (voided == form.voided)
    return;
  form.voided = voided;
  const std::string text = voided ? std::string(msg::kVoid) : std::string();
  form.payee = text;
  form.memo = text;
  // Voiding fills the amount with the void text, and unvoiding resets it to 0.00.
  form.amount = voided ? text : "0.00";
  form.tooHigh = false;
}

void leaveAmount(ManualRecordForm &form, const app::Locale &locale) {
  // While memoAndAmountLocked holds, the amount box and tooHigh are left untouched.
  if (form.memoAndAmountLocked())
    return;
  auto left = app::leaveAmountBox(form.amount, kRecordLimitCents, locale);
  form.amount = std::move(left.text);
  form.tooHigh = left.tooHigh;
}

AddResult AddManualRecord(ManualRecordForm &form, RegisterList &list, CurrentBalance &balance,
                          std::string_view nextChequeNumber, const RecordContext &context,
                          app::Prompter &prompter) {
  const auto &locale = context.registerOptions.locale;
  const std::string word = app::lowerAscii(context.balanceOptions.documentWord);
  // OK may be pressed straight from a box: the boxes are read as they would be left.
  leaveAmount(form, locale);
  form.date = leaveRecordDate(form.date, context);

  if (form.tooHigh)
    return refuse(form, RecordField::Amount, std::string(app::msg::kAmountTooHigh), context,
                  prompter);
  // The 'C' is stripped only for the blank and positive checks, so "C07" passes them; the
  // duplicate search uses the number as typed.
  const std::string bare = withoutLetter(form.number, 'C');
  if (blankOrQueried(bare) || !valueAboveZero(bare))
    return refuse(form, RecordField::Number,
                  std::string(msg::kEnterNumberHead) + word + std::string(msg::kEnterNumberTail),
                  context, prompter);

  // Withdrawal numbers ("C07") have the value 0 and never clash.
  std::optional<std::string> taken;
  const bool read = readRegisterForCheck(list, [&](const RegisterRecord &record) {
    // valueAboveZero of the form's number is tested for each record, so a non-positive number
    // matches nothing.
    if (!taken && valueAboveZero(form.number) && sameNumberValue(record.number, form.number))
      taken = record.number;
  });
  if (!read)
    return refuse(form, RecordField::None,
                  std::string(msg::kCantFindHead) + context.balanceOptions.documentWord +
                      std::string(msg::kCantFindTail),
                  context, prompter);
  if (taken)
    return refuse(form, RecordField::Number,
                  std::string(msg::kThisHead) + word + std::string(msg::kNumberInRegisterMid) +
                      *taken + std::string(msg::kInRegisterTail),
                  context, prompter);
  if (!isRecordDate(form.date, context))
    return refuse(form, RecordField::Date, std::string(msg::kEnterValidDate), context, prompter);
  if (blankOrQueried(form.payee))
    return refuse(form, RecordField::Payee, std::string(app::msg::kEnterPayeeName), context,
                  prompter);

  // The void text is the default amount, and only a voided cheque keeps it.
  RegisterRecord record{form.number, form.date,
                        std::string(payeePrefix(form.kind)) + form.payee +
                            std::string(msg::kManualRecordMarker),
                        form.memo, std::string(msg::kVoid)};
  std::optional<std::int64_t> balanceChange;
  if (!form.voided) {
    const std::int64_t cents = app::readAmountCents(form.amount, locale);
    if (cents == 0) {
      form.amount = "0.00";
      return refuse(form, RecordField::Amount,
                    std::string(msg::kZeroAmountHead) + context.registerOptions.currencyMark +
                        std::string(msg::kZeroAmountTail),
                    context, prompter);
    }
    // A withdrawal is subtracted as negative cents, and only when subtractFromBalance is set.
    if (form.subtractFromBalance)
      balanceChange = -cents;
    record.amount = registerAmountText(form.amount, context);
  }
  AddResult result = bookRecord(list, balance, record, balanceChange, context, prompter);
  // Withdrawals and cheques of other numbers leave the pre-printed numbering alone.
  result.advancesChequeNumber = result.outcome == AddOutcome::Added &&
                                form.kind == ManualKind::Check && valueAboveZero(form.number) &&
                                sameNumberValue(form.number, nextChequeNumber);
  // With a next cheque number of "105", a booked Check numbered "105" sets advancesChequeNumber; a
  // refused one, a withdrawal, or a cheque numbered 104 leaves it false.
  return result;
}

} // namespace qm::reg
