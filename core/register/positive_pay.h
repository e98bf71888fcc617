#pragma once
// The positive-pay file: the cheques issued and voided in a range of dates, one line each,
// written in the form of a profile, so that the bank pays only cheques it was told of.
#include "core/app/clock.h"
#include "core/register/positive_pay_profile.h"
#include "core/register/register_list.h"
#include "core/text/date_options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm::reg {

// What the account's settings give the export.
struct PayAccount {
  std::string accountNumber;       // the bank account number
  RegisterOptions registerOptions; // locale and currency mark of the amounts
  text::DateOptions dateOptions;   // the form of the record dates
};

// Both ends included; an end that is not given does not limit.
struct PayRange {
  std::optional<app::CivilDate> from;
  std::optional<app::CivilDate> to;
  bool holds(app::CivilDate date) const { return (!from || *from <= date) && (!to || date <= *to); }
};

// What the bank hears about a record: an issued cheque, a voided one, or nothing (deposits,
// withdrawals, electronic payments never pass through a cheque book).
enum class PayAction { None, Issue, Void };
PayAction payActionOf(const RegisterRecord &record);

struct PayExport {
  std::string text;
  std::size_t issued = 0;
  std::size_t voided = 0;
  // Numbers of cheques and voids left out because their date does not read: they could not
  // be placed in the range nor written in the profile's date form.
  std::vector<std::string> undated;
  // Cheques of the range printed without a number (an account whose next number was blank):
  // left out, since the bank matches cheques by their numbers.
  std::size_t unnumbered = 0;
  std::string error; // set when nothing may be written: a record the profile cannot carry
};

// Takes the register's records one by one, in file order, and gathers the file. A cheque
// is in the range by its date; a void by the day it was voided when the register says so (a
// cheque sent to the bank and voided later must still reach it), else by its date.
class PositivePayWriter {
public:
  PositivePayWriter(const PayProfile &profile, const PayAccount &account, PayRange range);
  void add(const RegisterRecord &record);
  PayExport finish() &&;

private:
  void addLine(const RegisterRecord &record, PayAction action, app::CivilDate date);
  // Writes one cell; false (with the error set) when a value that may not be cut is too wide.
  bool put(std::string_view value, std::size_t column, bool numeric, bool mayCut,
           std::string_view recordNumber);

  const PayProfile &profile_;
  const PayAccount &account_;
  PayRange range_;
  PayExport out_;
};

} // namespace qm::reg
