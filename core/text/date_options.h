#pragma once
// What the cheque date reads from the account's settings, gathered by the caller.

namespace qm::text {

struct DateOptions {
  int formatIndex = 1;       // "Format": the row of the date format list
  bool leadingZeros = false; // "Enable leading zeros"
  bool partialDate = false;  // "Use partial date"
  bool partialYear = false;  // "Print partial year"
};

} // namespace qm::text
