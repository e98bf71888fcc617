/*
 * Presents batch::BatchList to the tick table: each row is read from the live entry at its index,
 * and marks and texts go back through the list's own setters.
 */
#include "ui/batch/batch_list_model.h"

#include "core/batch/messages.h"
#include "core/payees/messages.h"
#include "ui/app/qt_text.h"

namespace qm::ui {

BatchListModel::BatchListModel(batch::BatchList &list, QObject *parent)
    : TickListModel({"", qs(batch::msg::kPayeeColumn), qs(payees::msg::kMemoCaption),
                     qs(payees::msg::kEstAmountCaption)},
                    true, parent),
      list_(list) {}

TickRow BatchListModel::entryAt(std::size_t row) const {
  const auto &entry = list_.entries[row];
  // The label is an empty view; only the mark sits in the tick column.
  return {entry.marked, {}, entry.payee, entry.memo, entry.amount};
}

void BatchListModel::setText(std::size_t row, Column column, std::string_view text) {
  // Only the memo and amount columns are handled here; any other column is ignored, and
  // setAmount's result is not used.
  if (column == kMemo)
    list_.setMemo(row, text);
  else if (column == kAmount)
    (void)list_.setAmount(row, text);
}

} // namespace qm::ui
