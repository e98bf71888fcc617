#pragma once
// The batch list and the payee editor's list as a table: a tick (with the entry's label), the
// payee, the memo and the amount. The rows are core's and are read where they are at every
// read; a list only says how many there are, what one holds and what an edit does to it.
#include <QAbstractTableModel>
#include <QStringList>
#include <string_view>

class QTableView;

namespace qm::settings {
class AccountSettings;
}

namespace qm::ui {

struct TickRow {
  bool ticked = false;
  std::string_view label; // beside the tick
  std::string_view payee;
  std::string_view memo;
  std::string_view amount;
};

class TickListModel : public QAbstractTableModel {
public:
  enum Column { kTick = 0, kPayee, kMemo, kAmount };

  // `textsEditable`: the memo and the amount are edited in place.
  TickListModel(QStringList headers, bool textsEditable, QObject *parent);

  // Reads the rows all again.
  void reload();

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;

protected:
  virtual std::size_t entryCount() const = 0;
  virtual TickRow entryAt(std::size_t row) const = 0;
  // A tick set or cleared; the list takes it through its rules.
  virtual void setTicked(std::size_t row, bool ticked) = 0;
  // The memo or the amount as typed (only where the texts are editable).
  virtual void setText(std::size_t row, Column column, std::string_view text);

private:
  QStringList headers_;
  bool textsEditable_;
};

// The view both lists share: a row selected whole, one at a time, the columns as wide as
// they were drawn for, no row numbers.
void setUpTickListView(QTableView *view, TickListModel *model);
// Grid lines by Check7, rows banded white and in the bar colour unless Check10.
void showTickListBars(QTableView *view, const settings::AccountSettings &settings);

} // namespace qm::ui
