#pragma once
// frmRecordAdd: a cheque written by hand, an ATM or teller withdrawal, an electronic funds
// transfer or a point-of-sale payment, entered in the register by hand.
#include "core/register/record_fields.h"

#include <string>
#include <string_view>

namespace qm::reg {

// Option1(0) to Option1(4).
enum class ManualKind { Check, Atm, Teller, Eft, Pos };

// What the window shows for a kind: the labels, whether the number box is shown, the
// locked payee of a withdrawal ("" when the payee is typed) and whether "Void " is offered.
struct ManualKindView {
  bool numberShown = true;
  std::string label1; // above the number
  std::string label2; // above the date
  std::string label3; // above the payee
  std::string label4; // above the memo
  std::string lockedPayee;
  bool voidShown = false;
};
ManualKindView manualKindView(ManualKind kind, std::string_view documentWord);

// "POS:  " or "EFT:  " in front of the payee; "" for the other kinds.
std::string_view payeePrefix(ManualKind kind);

// The withdrawal number after maxATMNo: "C0" and the number below 10 ("C07"), "C" above.
std::string nextWithdrawalNumber(std::string_view maxATMNo);

// The window's boxes.
struct ManualRecordForm {
  ManualKind kind = ManualKind::Check;
  std::string number; // Text1
  std::string date;   // Text2
  std::string payee;  // Text3
  std::string memo;   // Text4
  std::string amount = "0.00";
  bool voided = false;             // Check2 "Void "
  bool subtractFromBalance = true; // Check1 "Subtract from balance"
  bool tooHigh = false;            // istooHigh

  // Boxes the user cannot type into: a withdrawal takes the next withdrawal number, ATM and
  // teller withdrawals have a fixed payee, a void keeps "**VOID**".
  bool numberLocked() const { return kind != ManualKind::Check; }
  bool payeeLocked() const;
  bool memoAndAmountLocked() const { return voided; }
};

// The window as it opens: the main window's next cheque number, today's date, "0.00".
ManualRecordForm openManualRecord(std::string nextChequeNumber, const RecordContext &context);

// Another record type: its number (the next cheque number for "Check", the next withdrawal
// number otherwise), its payee box, and "Void " unticked for anything but "Check".
void chooseKind(ManualRecordForm &form, ManualKind kind, std::string_view maxATMNo,
                std::string_view nextChequeNumber);

// "Void " ticked: payee, memo and amount read "**VOID**" and are locked; unticked they are
// emptied ("0.00" for the amount).
void setVoided(ManualRecordForm &form, bool voided);

void leaveAmount(ManualRecordForm &form, const app::Locale &locale);

// "OK": checks every box against the register, then books the record and changes the
// balance. Each refusal is told through the prompter and names the box to go back to.
// `nextChequeNumber` is the main window's: a cheque of that number advances it.
AddResult AddManualRecord(ManualRecordForm &form, RegisterList &list, CurrentBalance &balance,
                          std::string_view nextChequeNumber, const RecordContext &context,
                          app::Prompter &prompter);

} // namespace qm::reg
