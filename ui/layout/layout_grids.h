#pragma once
// The layout editor's two grids as item models over the editor session, and their in-place
// editors: a centred number box for a position, a list of fonts or sizes, a tick for Bold
// and Italic. Which cells are edited, how a value is checked and where Enter goes are the
// session's; the models only show them.
#include "core/session/layout_editor_session.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <array>
#include <functional>
#include <vector>

namespace qm::ui {

class PositionGridModel : public QAbstractTableModel {
public:
  PositionGridModel(session::LayoutEditorSession &editor, QObject *parent);
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;

  static layout::PositionCell cellOf(const QModelIndex &index);
  QModelIndex indexOf(layout::PositionCell cell) const;
  // The record changed elsewhere: the cells that show otherwise now are painted again.
  void refill();

private:
  session::LayoutEditorSession &editor_;
  std::vector<std::array<QVariant, 3>> shown_; // each cell's text and colours as last shown
};

class FontGridModel : public QAbstractTableModel {
public:
  FontGridModel(session::LayoutEditorSession &editor, QObject *parent);
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;

  static layout::FontCell cellOf(const QModelIndex &index);
  void refill();
  // The hint line's text after a font cell was set.
  std::function<void(const QString &)> hinted;

private:
  session::LayoutEditorSession &editor_;
  std::vector<std::array<QVariant, 3>> shown_;
};

// txtEdit: a position typed over its cell. Enter stores it and moves on to the next editable
// cell, Up and Down store it and move a row; Esc lets it go.
class PositionDelegate : public QStyledItemDelegate {
public:
  PositionDelegate(session::LayoutEditorSession &editor, QObject *parent);
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override;
  void setEditorData(QWidget *editor, const QModelIndex &index) const override;
  void setModelData(QWidget *editor, QAbstractItemModel *model,
                    const QModelIndex &index) const override;
  void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
  bool isEditing() const { return open_.isValid(); }

  // The cell whose editor opens (its reference marker is drawn), and the cell to edit next.
  std::function<void(layout::PositionCell)> editing;
  std::function<void(layout::PositionCell)> moveTo;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  session::LayoutEditorSession &editor_;
  mutable QModelIndex open_;
};

// fontCombo1, fontCombo2 and fontCheck1 over the fonts grid's cells.
class FontDelegate : public QStyledItemDelegate {
public:
  FontDelegate(session::LayoutEditorSession &editor, QObject *parent);
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override;
  void setEditorData(QWidget *editor, const QModelIndex &index) const override;
  void setModelData(QWidget *editor, QAbstractItemModel *model,
                    const QModelIndex &index) const override;
  void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const override;

  // The font names offered: the system's families and every name the layout uses, so that
  // opening a cell never changes its font.
  QStringList fontNames() const;
  std::function<void(layout::FontRowId)> editing;
  // The cell to go to after Enter (the next one), Up or Down.
  std::function<void(const QModelIndex &)> moveTo;

protected:
  // Enter stores and moves on, Up and Down store and move a row, Left and Right tick and
  // untick Bold and Italic.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  session::LayoutEditorSession &editor_;
  mutable QPersistentModelIndex open_;
};

} // namespace qm::ui
