// The balance file, plain and encoded (first byte): any file loads without a crash, and
// the balance saved from it loads back the same.
#include "core/register/current_balance.h"
#include "core/security/cipher.h"
#include "fuzz/fuzz_input.h"

using namespace qm::reg;

// The settings window always keeps ten digits of an ID key.
constexpr const char *kKey = "4815162342";

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0)
    return 0;
  const auto path = qm::fuzz::scratchFile(qm::fuzz::asText(data + 1, size - 1), "Balance1.dat");
  BalanceOptions options;
  if (data[0] & 1) {
    options.encode = [](std::string_view text) { return qm::security::encodeText(text, kKey); };
    options.decode = [](std::string_view text) { return qm::security::decodeText(text, kKey); };
  }
  qm::fuzz::DecliningPrompter prompter;
  CurrentBalance balance(path);
  if (!balance.loadBalance(options, prompter))
    return 0;
  balance.cents(options.locale);
  balance.balanceText(options.currencyMark);
  if (!balance.saveBalance(options))
    return 0;
  CurrentBalance again(path);
  qm::fuzz::require(again.loadBalance(options, prompter));
  qm::fuzz::require(again.current == balance.current);
  return 0;
}
