#pragma once
// The register list as a table: one row a record of the RegisterList, five columns, the
// icon of its kind in the first column and rows banded in the bar colour. The list itself
// is read where it is; the model only has to be told when it changed.
#include "core/register/register_list.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <array>

namespace qm::ui {

class RegisterModel : public QAbstractTableModel {
public:
  explicit RegisterModel(QObject *parent = nullptr);

  // Shows `list` (it must outlive the model or be replaced first) and reads it all again.
  void show(const reg::RegisterList *list, const QString &documentWord, bool colorBars,
            QColor barColor);
  // The row's record, or nothing for a row that is not there.
  const reg::RegisterRow *rowAt(int row) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The row icons by their image-list keys, from one drawing set.
  static QIcon iconFor(reg::RowIcon icon);

private:
  const reg::RegisterList *list_ = nullptr;
  QString documentWord_ = "Check";
  bool colorBars_ = true;
  QColor barColor_;
  std::array<QIcon, 6> icons_;
};

} // namespace qm::ui
