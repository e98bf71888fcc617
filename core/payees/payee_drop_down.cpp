/*
 * Turns the drop-down file's records, read through readPayeeFile, into the combo's entries and the
 * main window's payee, memo and amount fields. refillCombo rebuilds the entries and primes the
 * fields from the first record, addTypedPayee only extends the entries held in memory, and
 * lookupPayee fills memo and amount for the payee already in payTo.
 */
#include "core/payees/payee_drop_down.h"

#include "core/payees/payee_amount.h"
#include "core/payees/payee_record.h"

#include <algorithm>

namespace qm::payees {

namespace {

bool listed(const PayeeRecord &record) {
  return !record.payee.empty();
}

} // namespace

std::vector<PayeeRecord> listedRecords(const std::filesystem::path &dropDownFile) {
  auto records = readPayeeFile(dropDownFile).value_or(std::vector<PayeeRecord>{});
  std::erase_if(records, [](const PayeeRecord &record) { return !listed(record); });
  return records;
}

void PayeeDropDown::refillCombo(const std::filesystem::path &dropDownFile, PayeeFields &fields,
                                const DropDownOptions &options) {
  // An empty amount box becomes "0.00" before the file is read, so a first record with no amount
  // cannot leave it blank.
  if (fields.amount.empty())
    fields.amount = "0.00";
  entries_.clear();
  // The first record is taken even when its payee is empty and so unlisted; with no records it
  // stays default and clears payTo and forAcc.
  PayeeRecord first;
  if (const auto records = readPayeeFile(dropDownFile)) {
    if (!records->empty())
      first = records->front();
    for (const auto &record : *records)
      if (listed(record))
        entries_.push_back(record.payee);
  }
  fields.payTo = first.payee;
  if (!first.amount.empty())
    fields.amount = withoutCurrencyMark(first.amount, options.currencyMark);
  fields.forAcc = first.memo;
  if (options.startBlank) {
    fields.payTo.clear();
    fields.forAcc.clear();
    fields.amount = "0.00";
  }
}

void PayeeDropDown::addTypedPayee(std::string_view payee) {
  if (!payee.empty() && std::find(entries_.begin(), entries_.end(), payee) == entries_.end())
    entries_.emplace_back(payee);
}

bool lookupPayee(const std::filesystem::path &dropDownFile, PayeeFields &fields,
                 std::string_view currencyMark) {
  const auto records = readPayeeFile(dropDownFile);
  if (!records)
    return false;
  bool found = false;
  // Every match overwrites the fields, so with duplicates the last one in file order wins.
  for (const auto &record : *records) {
    if (record.payee != fields.payTo)
      continue;
    fields.forAcc = record.memo;
    fields.amount = withoutCurrencyMark(record.amount, currencyMark);
    found = true;
  }
  return found;
}

} // namespace qm::payees
