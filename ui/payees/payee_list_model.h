#pragma once
// The payee editor's entries as its list shows them: the tick with the entry's label, then
// payee, memo and estimated amount; only the tick is changed in the list itself. A payee's
// address is the tip of its row.
#include "core/payees/payee_editing.h"
#include "ui/app/qt_text.h"
#include "ui/app/tick_list_model.h"

namespace qm::ui {

class PayeeListModel : public TickListModel {
public:
  PayeeListModel(payees::PayeeEditing &editing, QObject *parent)
      : TickListModel({"", "Payee ", "Memo", "Est. Amount"}, false, parent), editing_(editing) {}

  QVariant data(const QModelIndex &index, int role) const override {
    if (role != Qt::ToolTipRole || !index.isValid() ||
        static_cast<std::size_t>(index.row()) >= entryCount())
      return TickListModel::data(index, role);
    QStringList lines;
    for (const auto &line : editing_.entries()[static_cast<std::size_t>(index.row())].address)
      if (!line.empty())
        lines << qs(line);
    return lines.isEmpty() ? QVariant() : QVariant(lines.join('\n'));
  }

protected:
  std::size_t entryCount() const override { return editing_.entries().size(); }
  TickRow entryAt(std::size_t row) const override {
    const auto &entry = editing_.entries()[row];
    return {entry.ticked, entry.text, entry.payee, entry.memo, entry.amount};
  }
  void setTicked(std::size_t row, bool ticked) override { editing_.setTicked(row, ticked); }

private:
  payees::PayeeEditing &editing_;
};

} // namespace qm::ui
