// The payees' address file, as the account keeps it or as a spreadsheet saved it: any bytes
// read without a crash, either as addresses or as a message naming the line; addresses read
// are written back and read again the same. The columns a payee list brought from elsewhere
// carries after its payee fields are read without a crash too.
#include "core/payees/payee_addresses.h"
#include "fuzz/fuzz_input.h"

using namespace qm::payees;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto bytes = qm::fuzz::asText(data, size);
  listedAddresses(bytes);
  const auto read = PayeeAddresses::parse(bytes, "Addresses1.csv");
  if (!read.error.empty()) {
    qm::fuzz::require(read.addresses.empty());
    return 0;
  }
  const auto again = PayeeAddresses::parse(read.addresses.bytes(), "Addresses1.csv");
  qm::fuzz::require(again.error.empty());
  qm::fuzz::require(again.addresses == read.addresses);
  return 0;
}
