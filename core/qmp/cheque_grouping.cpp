/*
 * Groups tagged lines into the cheque table. readData takes the lines three at a time as date,
 * payee and memo, strips each tag, and keeps at most kMaxCheques cheques while counting every
 * group. One bad group rejects the whole table. keptMemo decides each memo against its own payee
 * line.
 */
#include "core/qmp/cheque_grouping.h"

#include "core/app/letter_case.h"
#include "core/app/plain_text.h"
#include "core/qmp/messages.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace qm::qmp {
namespace {

// The line without its tag, or nothing when it does not carry that tag.
std::optional<std::string> untagged(const std::string &line, std::string_view tag) {
  const auto at = line.find(tag);
  if (at == std::string::npos)
    return std::nullopt;
  std::string out = line;
  // Erasing shifts the text left, so the search resumes at the same position; every copy of the
  // tag goes, wherever it stands in the line.
  for (auto pos = at; pos != std::string::npos; pos = out.find(tag, pos))
    out.erase(pos, tag.size());
  return out;
}

} // namespace

std::string keptMemo(const std::string &memo, const std::string &payeeLine) {
  const std::string upperMemo = app::upperLetters(memo);
  const std::string upperPayee = app::upperLetters(payeeLine);
  // Both sides are compared in upper case. Memo "RENT" beside "ACME ***12.00" is kept because it
  // is not part of the payee line; memo "ACME" is dropped because it is only part of it.
  if (upperMemo == app::trimBlanks(upperPayee) || upperPayee.find(upperMemo) == std::string::npos)
    return memo;
  return {};
}

std::optional<ChequeTable> readData(const std::vector<std::string> &taggedLines) {
  // A count that is not a multiple of three cannot be whole groups.
  if (taggedLines.size() % 3 != 0)
    return std::nullopt;
  ChequeTable table;
  for (std::size_t i = 0; i < taggedLines.size(); i += 3) {
    auto date = untagged(taggedLines[i], msg::kDateTag);
    auto payee = untagged(taggedLines[i + 1], msg::kPayeeTag);
    auto memo = untagged(taggedLines[i + 2], msg::kMemoTag);
    if (!date || !payee || !memo)
      return std::nullopt;
    ++table.groupsRead;
    // Groups past 99 are still checked for their tags and counted, but not stored.
    if (table.cheques.size() < kMaxCheques)
      table.cheques.push_back({*date, *payee, keptMemo(app::trimBlanks(*memo), *payee)});
  }
  return table;
}

} // namespace qm::qmp
