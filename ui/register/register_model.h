#pragma once
// The register list as a table: one row a record of the RegisterList, five columns, the
// icon of its kind in the first column and rows banded in the bar colour. The list itself
// is read where it is; the model only has to be told when it changed.
#include "core/register/register_list.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <array>
#include <functional>

namespace qm::ui {

class RegisterModel : public QAbstractTableModel {
public:
  // The model asks `list` for the list at every read and keeps no pointer of its own: the
  // session replaces its list when another account opens, and the questions asked before the
  // windows are told run the event loop, which repaints the view.
  RegisterModel(std::function<const reg::RegisterList *()> list, QObject *parent);

  // Reads the list all again, with these column and colour settings.
  void show(const QString &documentWord, bool colorBars, QColor barColor);
  // The row's record, or nothing for a row that is not there.
  const reg::RegisterRow *rowAt(int row) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The row icons by their image-list keys, from one drawing set.
  static QIcon iconFor(reg::RowIcon icon);

private:
  std::function<const reg::RegisterList *()> list_;
  QString documentWord_ = "Check";
  bool colorBars_ = true;
  QColor barColor_;
  std::array<QIcon, 6> icons_;
};

} // namespace qm::ui
