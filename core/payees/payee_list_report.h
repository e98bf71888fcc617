#pragma once
// The printed payee list: a heading, then one line per entry (payee, memo, amount), under
// the heading again on every page.
#include "core/app/printer.h"
#include "core/payees/payee_editor_list.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qm::payees {

struct PayeeListLayout {
  bool ruleLines = true;       // off with Check12 "Disable line printing "
  std::string titleLine{};     // what, whose, when (app/report_page.h)
  char decimalSeparator = '.'; // the amounts stand on it
};

// Draws the list with app/report_writer.h's pen on the printer's pages, starting on the
// current one. Texts too wide for their column are cut so they never run into the next one.
// Returns the pages used.
std::size_t drawPayeeList(app::Printer &printer, const std::vector<PayeeEntry> &entries,
                          const PayeeListLayout &options);

} // namespace qm::payees
