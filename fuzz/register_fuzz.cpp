// The register file: any file fills the register list without a crash, every record
// writes back as a line that reads as the same record (a double quote turned into two
// apostrophes, as the writer stores it), and a cheque booked on top of any file reads
// back as the last record with every record before it unchanged, whether its payee fits
// the file's form or turns a Windows-1252 file into UTF-8.
#include "core/register/register_list.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <vector>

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

  std::vector<RegisterRecord> before;
  readRegisterFile(path, [&](RegisterRecord &&record) {
    before.push_back(record);
    const RegisterRecord stored{storedForm(record.number), storedForm(record.date),
                                storedForm(record.payee), storedForm(record.memo),
                                storedForm(record.amount)};
    qm::fuzz::require(parseRegisterLine(registerLine(record)) == stored);
  });
  qm::fuzz::require(before.size() == list.rows().size());

  const std::string payee = size % 2 == 0 ? "Payee, Inc" : "Łukasz Żółć, Inc";
  const ChequeToBook cheque{"1001", "12/13/2026", payee, "memo", "12.50", false};
  if (!list.saveIt(cheque, true, "", options))
    return 0;
  std::vector<RegisterRecord> after;
  readRegisterFile(path, [&](RegisterRecord &&record) { after.push_back(std::move(record)); });
  qm::fuzz::require(after.size() == before.size() + 1);
  qm::fuzz::require(std::equal(before.begin(), before.end(), after.begin()));
  qm::fuzz::require(after.back().number == "1001" && after.back().payee == payee);
  return 0;
}
