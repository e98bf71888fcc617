#pragma once
// The payee's address a cheque carries for a window envelope, from the account's address
// settings and its payees' address file.
#include "core/app/account_context.h"
#include "core/layout/address_block.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm::cheque {

struct ChequeAddress {
  std::optional<layout::AddressBlock> block;
  std::string error; // the address file cannot be read: no address is printed
};

// The block of a cheque to `payee` on the cheque of `layout`: none while printing addresses is
// off or when the payee has no address; the sample lines in the sample view. `edited` stands
// for the saved placement while the layout editor changes it. A saved placement off the
// cheque (a file edited by hand) prints nothing and says so.
ChequeAddress chequeAddress(const app::AccountContext &account, const layout::LayoutRecord &layout,
                            std::string_view payee, bool sampleView,
                            const std::optional<layout::AddressPlacement> &edited = {});

} // namespace qm::cheque
