/*
 * Builds the address block a cheque prints for its payee. The placement comes from the editor's
 * edited value or else the account's extras file, and it is checked against the layout before any
 * payee data is read. The sample view gets the sample lines. Otherwise the payee's lines come from
 * the addresses file, headed by the payee's name.
 */
#include "core/cheque/cheque_address.h"

#include "core/cheque/messages.h"
#include "core/layout/messages.h"
#include "core/payees/payee_addresses.h"

namespace qm::cheque {

ChequeAddress chequeAddress(const app::AccountContext &account, const layout::LayoutRecord &layout,
                            std::string_view payee, bool sampleView,
                            const std::optional<layout::AddressPlacement> &edited) {
  const auto placement = edited ? *edited
                                : layout::addressPlacementFrom(app::AccountExtras::read(
                                      account.pathOf(account.files.extras)));
  // With printing off, there is no block and no error.
  if (!placement.print)
    return {};
  if (!layout::addressPlacementFits(placement, layout))
    return {std::nullopt, account.files.extras + std::string(msg::kAddressOffCheque) +
                              std::string(layout::msg::kAddressOutside)};
  if (sampleView)
    return {layout::AddressBlock{placement, layout::sampleAddressLines()}, {}};
  auto read = payees::PayeeAddresses::read(account.pathOf(account.files.addresses));
  const auto *lines = read.addresses.find(payee);
  // No entry for this payee means no block, and the read's own error is passed on.
  if (!lines)
    return {std::nullopt, std::move(read.error)};
  layout::AddressBlock block{placement, {std::string(payee)}};
  // Blank lines of the stored address are dropped, so the block has no gaps.
  for (const auto &line : *lines)
    if (!line.empty())
      block.lines.push_back(line);
  return {std::move(block), {}};
}

} // namespace qm::cheque
