/*
 * Presents the register list to a Qt view as a flat table with five columns: number, date, payee,
 * memo and amount. Every read calls the list getter again, so the row count and cells follow
 * whatever list it returns at that moment. show() resets the model, so views pick up a new
 * first-column word and new banding colours. Row icons are made once, in the constructor, and
 * looked up by RowIcon value in data().
 */
#include "ui/register/register_model.h"

#include "ui/app/qt_text.h"
#include "ui/app/theme_icons.h"

namespace qm::ui {

RegisterModel::RegisterModel(std::function<const reg::RegisterList *()> list, QObject *parent)
    : QAbstractTableModel(parent), list_(std::move(list)) {
  // Each kind's enum value indexes the six-slot array; None gets no icon here, and data() never
  // reads its slot.
  for (auto icon : {reg::RowIcon::One, reg::RowIcon::Two, reg::RowIcon::Three, reg::RowIcon::Four,
                    reg::RowIcon::Five})
    icons_[static_cast<std::size_t>(icon)] = iconFor(icon);
}

QIcon RegisterModel::iconFor(reg::RowIcon icon) {
  switch (icon) {
  case reg::RowIcon::One:
    return themeIcon({"register-cheque"});
  case reg::RowIcon::Two:
    return themeIcon({"register-manual"});
  case reg::RowIcon::Three:
    return themeIcon({"register-void"});
  case reg::RowIcon::Four:
    return themeIcon({"register-new"});
  case reg::RowIcon::Five:
    return themeIcon({"register-deposit"});
  case reg::RowIcon::None:
    break;
  }
  return {};
}

// The reset makes every attached view drop what it cached and ask again, so the header word and
// band colours change at once.
void RegisterModel::show(const QString &documentWord, bool colorBars, QColor barColor) {
  beginResetModel();
  documentWord_ = documentWord;
  colorBars_ = colorBars;
  barColor_ = barColor;
  endResetModel();
}

const reg::RegisterRow *RegisterModel::rowAt(int row) const {
  const auto *list = list_();
  // A null list, a negative row or a row at or past the end gives nullptr, which data() turns into
  // an empty value.
  if (!list || row < 0 || static_cast<std::size_t>(row) >= list->rows().size())
    return nullptr;
  return &list->rows()[static_cast<std::size_t>(row)];
}

int RegisterModel::rowCount(const QModelIndex &parent) const {
  const auto *list = list_();
  return parent.isValid() || !list ? 0 : static_cast<int>(list->rows().size());
}

int RegisterModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : 5;
}

QVariant RegisterModel::data(const QModelIndex &index, int role) const {
  const auto *row = rowAt(index.row());
  if (!row)
    return {};
  const auto &r = row->record;
  switch (role) {
  case Qt::DisplayRole:
  case Qt::ToolTipRole:
    switch (index.column()) {
    case 0:
      return qs(r.number);
    case 1:
      return qs(r.date);
    case 2:
      return qs(r.payee);
    case 3:
      return qs(r.memo);
    default:
      // Column 4, the amount, and any higher column land here.
      return qs(r.amount);
    }
  case Qt::DecorationRole:
    if (index.column() == 0 && row->icon != reg::RowIcon::None)
      return icons_[static_cast<std::size_t>(row->icon)];
    return {};
  case Qt::TextAlignmentRole:
    return index.column() == 4 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  case Qt::BackgroundRole:
    // Rows alternate white and the bar colour, as the list's tiled background paints them.
    if (colorBars_)
      return index.row() % 2 == 1 ? barColor_ : QColor(Qt::white);
    return {};
  case Qt::ForegroundRole:
    if (colorBars_)
      return QColor(Qt::black);
    return {};
  default:
    return {};
  }
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal)
    return {};
  if (role == Qt::TextAlignmentRole)
    return section == 4 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole)
    return {};
  static const char *const kHeaders[] = {nullptr, "Date", "Payee", "Memo", "Amount"};
  // Section 0 shows the word given to show(), so the null first entry is never read; other
  // sections index kHeaders directly and must be 1 to 4.
  return section == 0 ? documentWord_ : QString(kHeaders[section]);
}

} // namespace qm::ui
