#pragma once
// Stage three (`readData`): the tagged lines, three at a time, become the cheque table.
#include "core/qmp/captured_cheque.h"

#include <optional>
#include <string>
#include <vector>

namespace qm::qmp {

struct ChequeTable {
  std::vector<CapturedCheque> cheques; // the first 99 in capture order
  std::size_t groupsRead = 0;          // every group, also those past 99
};

// Nothing when the lines do not fall into date, payee, memo groups: such a table would
// put one cheque's payee beside another's date, so none of it may be printed.
std::optional<ChequeTable> readData(const std::vector<std::string> &taggedLines);

// The memo is kept when, ignoring case, it is the whole payee line or no part of it.
std::string keptMemo(const std::string &memo, const std::string &payeeLine);

} // namespace qm::qmp
