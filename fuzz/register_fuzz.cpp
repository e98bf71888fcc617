// The register file: any file fills the register list without a crash, every record
// writes back as a line that reads as the same record (a double quote turned into two
// apostrophes, as the writer stores it), and a cheque booked on top of any file reads
// back as the last record.
#include "core/register/register_list.h"
#include "fuzz/fuzz_input.h"

using namespace qm::reg;

namespace {
std::string storedForm(const std::string &field) {
  std::string out;
  for (char c : field)
    out += c == '"' ? std::string("''") : std::string(1, c);
  return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto path = qm::fuzz::scratchFile(qm::fuzz::asText(data, size), "Register1.dat");
  qm::fuzz::DecliningPrompter prompter;
  RegisterOptions options;
  options.sorting = size % 3 == 0   ? SortSetting::Index
                    : size % 3 == 1 ? SortSetting::Ascending
                                    : SortSetting::Descending;
  RegisterList list(path);
  list.RefillList(options, prompter);

  std::size_t records = 0;
  readRegisterFile(path, [&](RegisterRecord &&record) {
    ++records;
    const RegisterRecord stored{storedForm(record.number), storedForm(record.date),
                                storedForm(record.payee), storedForm(record.memo),
                                storedForm(record.amount)};
    qm::fuzz::require(parseRegisterLine(registerLine(record)) == stored);
  });
  qm::fuzz::require(records == list.rows().size());

  const ChequeToBook cheque{"1001", "12/13/2026", "Payee, Inc", "memo", "12.50", false};
  if (!list.saveIt(cheque, true, "", options))
    return 0;
  RegisterRecord last;
  std::size_t after = 0;
  readRegisterFile(path, [&](RegisterRecord &&record) {
    ++after;
    last = std::move(record);
  });
  qm::fuzz::require(after == records + 1 && last.number == "1001" && last.payee == "Payee, Inc");
  return 0;
}
