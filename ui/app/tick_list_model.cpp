/*
 * A four-column table model (tick, payee, memo, amount) that reads each row through entryCount and
 * entryAt and writes through setTicked and setText. reload() only resets the model, so views
 * re-read every row from those calls. Two helpers set up a view's column widths, row height and
 * selection, and its grid and bar colours from account settings.
 */
#include "ui/app/tick_list_model.h"

#include "core/app/twips.h"
#include "core/settings/account_settings.h"
#include "ui/app/qt_text.h"
#include "ui/app/stored_colour.h"

#include <QHeaderView>
#include <QTableView>

namespace qm::ui {

TickListModel::TickListModel(QStringList headers, bool textsEditable, QObject *parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), textsEditable_(textsEditable) {}

void TickListModel::reload() {
  // Nothing happens between begin and end: the rows live behind entryAt, so the reset only tells
  // views to fetch them all again.
  beginResetModel();
  endResetModel();
}

int TickListModel::rowCount(const QModelIndex &parent) const {
  // The table is flat, so a valid parent has no children.
  return parent.isValid() ? 0 : static_cast<int>(entryCount());
}

int TickListModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : 4;
}

QVariant TickListModel::data(const QModelIndex &index, int role) const {
  // Guards rows at or past entryCount, for instance when a view asks before a reload.
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= entryCount())
    return {};
  const TickRow row = entryAt(static_cast<std::size_t>(index.row()));
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    switch (index.column()) {
    case kTick:
      return qs(row.label);
    case kPayee:
      return qs(row.payee);
    case kMemo:
      return qs(row.memo);
    default:
      // Column 3 (kAmount), and any other column number, shows the amount.
      return qs(row.amount);
    }
  case Qt::CheckStateRole:
    if (index.column() == kTick)
      return static_cast<int>(row.ticked ? Qt::Checked : Qt::Unchecked);
    return {};
  case Qt::TextAlignmentRole:
    if (index.column() == kAmount)
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  default:
    return {};
  }
}

QVariant TickListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // headers_ may hold fewer than four names; a section without one gets no header text.
  if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size())
    return {};
  if (role == Qt::DisplayRole)
    return headers_[section];
  if (role == Qt::TextAlignmentRole && section == kAmount)
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags TickListModel::flags(const QModelIndex &index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == kTick)
    return flags | Qt::ItemIsUserCheckable;
  // The tick column can be checked but never edited as text; memo and amount are editable only
  // when the model was built with textsEditable_.
  if (textsEditable_ && (index.column() == kMemo || index.column() == kAmount))
    return flags | Qt::ItemIsEditable;
  return flags;
}

// An edit goes to the list, which may refuse it; the cell then shows what the list holds
// (the amount as stored, or as it was before).
bool TickListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= entryCount())
    return false;
  const auto row = static_cast<std::size_t>(index.row());
  // A partially checked state counts as unticked; only Qt::Checked ticks the row.
  if (role == Qt::CheckStateRole && index.column() == kTick)
    setTicked(row, value.toInt() == Qt::Checked);
  else if (role == Qt::EditRole && (flags(index) & Qt::ItemIsEditable))
    setText(row, static_cast<Column>(index.column()), ss(value.toString()));
  else
    return false;
  // The change is signalled even when the list kept its old value, and setData still returns true.
  emit dataChanged(index, index);
  return true;
}

// By default an edit is dropped, so the cell goes back to what it showed before.
void TickListModel::setText(std::size_t, Column, std::string_view) {}

void setUpTickListView(QTableView *view, TickListModel *model) {
  view->setModel(model);
  // Widths are in twips and turned into pixels: 320, 3500, 2400 and 1465 for the four columns.
  for (const auto &[column, twips] : {std::pair{0, 320}, {1, 3500}, {2, 2400}, {3, 1465}})
    view->setColumnWidth(column, app::pixelsOf(twips));
  view->verticalHeader()->hide();
  // Rows are the font's height plus 6 px.
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
}

void showTickListBars(QTableView *view, const settings::AccountSettings &settings) {
  view->setShowGrid(!settings.hidesGridLines());
  view->setAlternatingRowColors(!settings.hidesColorBars());
  QPalette palette = view->palette();
  // Rows are white, and alternate rows take the account's bar colour; when the settings hide
  // colour bars, alternation is off and every row stays white.
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, colorOf(settings.barColor));
  view->setPalette(palette);
}

} // namespace qm::ui
