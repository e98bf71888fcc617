// A positive-pay profile the user wrote: any text either reads as a profile or gives a message
// naming the line, and a profile read writes a register's cheques and voids without a crash,
// into a file no longer than its columns allow.
#include "core/register/positive_pay.h"
#include "core/register/register_record.h"
#include "fuzz/fuzz_input.h"

#include <numeric>

using namespace qm::reg;

namespace {

constexpr std::string_view kRecords[] = {
    "\"1001\",\"12/13/2026\",\"Łukasz Żak\",\"rent, December\",\"$ 1,234.50\"",
    "\"1002\",\"12/14/2026\",\"VOID\",\"\",\"$ 0.00\"",
    "\"\",\"12/14/2026\",\"Gas Company\",\"\",\"$ 40.00\"",
    "\"ATM\",\"12/14/2026\",\"Cash\",\"\",\"$ 20.00\"",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto read = parsePayProfile(qm::fuzz::asText(data, size), "bank.profile");
  qm::fuzz::require(read.profile.has_value() == read.error.empty());
  if (!read.profile)
    return 0;
  const PayProfile &profile = *read.profile;
  const PayAccount account{.accountNumber = "000123456789"};
  PositivePayWriter writer(profile, account, PayRange{});
  for (const auto line : kRecords)
    writer.add(parseRegisterLine(line));
  const PayExport exported = std::move(writer).finish();

  // A fixed-width line is its widths and separators; every other line ends where its values,
  // each no longer than the longest a record gives, do.
  std::size_t longestLine = 0;
  for (const auto &title : profile.titles.value_or(std::vector<std::string>{}))
    longestLine += title.size() + profile.separator.size() + 64;
  std::size_t recordLine =
      profile.columns.size() * (profile.separator.size() + profile.issueWord.size() +
                                profile.voidWord.size() + profile.dateForm.size() * 2 + 64);
  if (profile.fixedWidth())
    recordLine += std::accumulate(profile.widths.begin(), profile.widths.end(), std::size_t{0});
  longestLine = std::max(longestLine, recordLine) + profile.lineEnd.size();
  qm::fuzz::require(exported.text.size() <= (std::size(kRecords) + 1) * longestLine);
  return 0;
}
