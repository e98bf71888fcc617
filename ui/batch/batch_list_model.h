#pragma once
// The batch list's entries as the batch window shows them: the mark, then payee, memo and
// amount; the mark, the memo and the amount are edited through the list's rules.
#include "core/batch/batch_list.h"
#include "ui/app/tick_list_model.h"

namespace qm::ui {

class BatchListModel : public TickListModel {
public:
  BatchListModel(batch::BatchList &list, QObject *parent);

protected:
  std::size_t entryCount() const override { return list_.entries.size(); }
  TickRow entryAt(std::size_t row) const override;
  void setTicked(std::size_t row, bool ticked) override { list_.setMarked(row, ticked); }
  void setText(std::size_t row, Column column, std::string_view text) override;

private:
  batch::BatchList &list_;
};

} // namespace qm::ui
