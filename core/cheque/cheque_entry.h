#pragma once
// The cheque in progress as the main window shows it: the face the renderer prints, the
// date fields, both words lines, the next cheque number and the focus flags the amount
// box rules need. The window binds to this; the rules that change it live in core/cheque.
#include "core/layout/cheque_face.h"
#include "core/text/check_date.h"

#include <cstdint>
#include <string>

namespace qm::cheque {

inline constexpr const char *kInitialWords = " Zero & 00/100";

struct ChequeEntry {
  layout::ChequeFace face;                // PayTo, Amount, ChkDate, Text4, forAcc, Text1..Text3
  text::CheckDateFields dateFields;       // ChkDate width, Label4, Text4, the kept cheque date
  std::string amountWord = kInitialWords; // AmountWord, the first words line shown
  std::string amountWord2;                // AmountWord2
  std::string amountValue = "0.00";       // the amount as plain text
  // The amount box's amount in cents, read once each time its text changes: what a booking
  // takes from the balance.
  std::int64_t amountCents = 0;
  std::string nextNumber;                 // ChkNo
  std::string codedNumber;                // Label9, the spaced number of the coded line

  bool amountLeft = true;       // false while the amount box has the focus
  bool amountWasFilled = false; // the amount box held text when it got the focus
  bool payeeHasFocus = false;
};

} // namespace qm::cheque
