/*
 * Two table models sit over LayoutEditorSession. The position grid has one row per layout field,
 * and the font grid has kFontRowCount rows. Each model takes its texts, looks and editability from
 * layout functions and sends edits to the session. After each edit, refill compares every cell
 * with its cached shown values and emits dataChanged only for the cells that differ.
 * PositionDelegate edits through a line edit whose keys move through layout's cell helpers.
 * FontDelegate edits through a tick box or a combo box and moves by model index. Both delegates
 * record the open index in open_ from createEditor to destroyEditor. They report the opened cell
 * through editing and the next cell through moveTo.
 */
#include "ui/layout/layout_grids.h"

#include "core/layout/messages.h"
#include "ui/app/key_filter.h"
#include "ui/app/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QSet>

namespace qm::ui {
namespace msg = layout::msg;
using layout::CellLook;
using layout::FontColumn;
using layout::PositionColumn;

namespace {
// Both grids have five columns, and the header name arrays passed to header() have this length.
constexpr int kColumns = 5;
// The fonts grid's rows name the fields of the same name in the position grid.
constexpr int kFontRowField[layout::kFontRowCount] = {0, 2, 3, 4, 5, 7};

// Greyed cells get grey text and Fixed cells a button-coloured background. Every other combination
// returns an empty QVariant, so the view uses its default.
QVariant lookRole(CellLook look, int role) {
  if (role == Qt::ForegroundRole && look == CellLook::Greyed)
    return QColor(Qt::gray);
  if (role == Qt::BackgroundRole && look == CellLook::Fixed)
    return QApplication::palette().color(QPalette::Button);
  return {};
}

// What a grid shows of each cell, so that a refill marks only the cells that show otherwise:
// painting every cell again, each text laid out anew, cost more than the rest of moving a
// field on the cheque.
void markChanged(QAbstractTableModel &model, std::vector<std::array<QVariant, 3>> &shown) {
  const int columns = model.columnCount();
  // The cache holds three values per cell and is sized from the current row and column counts. Its
  // entries start empty, so the first refill marks each cell whose data is not all empty.
  shown.resize(std::size_t(model.rowCount() * columns));
  for (int row = 0; row < model.rowCount(); ++row)
    for (int column = 0; column < columns; ++column) {
      const QModelIndex index = model.index(row, column);
      std::array<QVariant, 3> now{index.data(Qt::DisplayRole), index.data(Qt::ForegroundRole),
                                  index.data(Qt::BackgroundRole)};
      // Cells are stored row by row: with 5 columns, row 2 column 3 is entry 13.
      auto &before = shown[std::size_t(row * columns + column)];
      if (now != before) {
        before = std::move(now);
        emit model.dataChanged(index, index);
      }
    }
}

QVariant header(const std::string_view (&names)[kColumns], int section, Qt::Orientation orientation,
                int role) {
  // Only horizontal display headers get text, and the range check keeps section inside the five
  // names.
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
      section < kColumns)
    return qs(names[section]);
  return {};
}
} // namespace

// ---------------------------------------------------------------- positions

PositionGridModel::PositionGridModel(session::LayoutEditorSession &editor, QObject *parent)
    : QAbstractTableModel(parent), editor_(editor) {}

int PositionGridModel::rowCount(const QModelIndex &parent) const {
  // The model is a flat table: any valid parent has no rows below it.
  return parent.isValid() ? 0 : layout::kFieldCount;
}

int PositionGridModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : kColumns;
}

layout::PositionCell PositionGridModel::cellOf(const QModelIndex &index) {
  // Rows follow the Field enum order and columns the PositionColumn order, and indexOf converts
  // back the same way.
  return {static_cast<layout::Field>(index.row()), static_cast<PositionColumn>(index.column())};
}

QModelIndex PositionGridModel::indexOf(layout::PositionCell cell) const {
  return index(static_cast<int>(cell.field), static_cast<int>(cell.column));
}

QVariant PositionGridModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid())
    return {};
  const auto cell = cellOf(index);
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    // The Name column comes from kFieldNames by row. Every other column is formatted by
    // positionCellText from the record, the signature width and the decimal separator.
    if (cell.column == PositionColumn::Name)
      return qs(msg::kFieldNames[index.row()]);
    return qs(layout::positionCellText(editor_.record(), cell, editor_.signatureWidth(),
                                       editor_.decimalSeparator()));
  }
  if (role == Qt::TextAlignmentRole && cell.column != PositionColumn::Name)
    return int(Qt::AlignCenter);
  return lookRole(layout::positionCellLook(cell, editor_.editingSettings()), role);
}

QVariant PositionGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  return header(msg::kPositionHeaders, section, orientation, role);
}

Qt::ItemFlags PositionGridModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Editability is asked of positionCellEditable each time with the session's current settings, so
  // it follows those settings.
  if (index.isValid() && layout::positionCellEditable(cellOf(index), editor_.editingSettings()))
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool PositionGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::EditRole || !index.isValid())
    return false;
  const auto result = editor_.setPosition(cellOf(index), ss(value.toString()));
  refill(); // a refused value shows the previous one again
  // The view learns whether the session stored the value, while the refill above has already
  // restored the shown text in either case.
  return result.stored;
}

void PositionGridModel::refill() {
  markChanged(*this, shown_);
}

// ---------------------------------------------------------------- fonts

FontGridModel::FontGridModel(session::LayoutEditorSession &editor, QObject *parent)
    : QAbstractTableModel(parent), editor_(editor) {}

int FontGridModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : layout::kFontRowCount;
}

int FontGridModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : kColumns;
}

layout::FontCell FontGridModel::cellOf(const QModelIndex &index) {
  return {static_cast<layout::FontRowId>(index.row()), static_cast<FontColumn>(index.column())};
}

QVariant FontGridModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid())
    return {};
  const auto cell = cellOf(index);
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    const auto &font = editor_.record().font(cell.row);
    switch (cell.column) {
    case FontColumn::Name:
      // Font rows name their field through kFontRowField, so font row 1 shows field 2's name.
      return qs(msg::kFieldNames[kFontRowField[index.row()]]);
    case FontColumn::Font:
      return qs(font.font);
    case FontColumn::Size:
      return qs(font.size);
    case FontColumn::Bold:
      return qs(font.bold);
    case FontColumn::Italic:
      return qs(font.italic);
    }
  }
  if (role == Qt::TextAlignmentRole && cell.column != FontColumn::Name)
    return int(Qt::AlignCenter);
  // The look depends only on the row, so a whole font row shares one look.
  return lookRole(layout::fontRowLook(cell.row, editor_.editingSettings()), role);
}

QVariant FontGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  return header(msg::kFontHeaders, section, orientation, role);
}

Qt::ItemFlags FontGridModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.isValid() && layout::fontCellEditable(cellOf(index), editor_.editingSettings()))
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool FontGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::EditRole || !index.isValid())
    return false;
  // setFont returns a hint, which is passed to the hinted callback after the refill even when it
  // is empty. This setData always reports success.
  const std::string hint = editor_.setFont(cellOf(index), ss(value.toString()));
  refill();
  if (hinted)
    hinted(qs(hint));
  return true;
}

void FontGridModel::refill() {
  markChanged(*this, shown_);
}

// ---------------------------------------------------------------- the position editor

PositionDelegate::PositionDelegate(session::LayoutEditorSession &editor, QObject *parent)
    : QStyledItemDelegate(parent), editor_(editor) {}

QWidget *PositionDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const {
  auto *box = new QLineEdit(parent);
  box->setObjectName("txtEdit");
  box->setAlignment(Qt::AlignCenter);
  box->setFrame(false);
  // createEditor is const, so open_ is recorded through a mutable member. eventFilter reads it to
  // know which cell the keys move from.
  open_ = index;
  if (editing)
    editing(PositionGridModel::cellOf(index));
  return box;
}

void PositionDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
  auto *box = static_cast<QLineEdit *>(editor);
  box->setText(index.data(Qt::EditRole).toString());
  // Selecting all the text means the first typed character replaces the old value.
  box->selectAll();
}

void PositionDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const {
  const std::string typed = ss(static_cast<QLineEdit *>(editor)->text());
  // An editor opened and left as it was is no edit.
  if (layout::committedText(typed, editor_.decimalSeparator()) ==
      ss(index.data(Qt::EditRole).toString()))
    return;
  model->setData(index, qs(typed), Qt::EditRole);
}

void PositionDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const {
  // Clearing open_ here ensures that no later key is taken as coming from a closed cell.
  open_ = QModelIndex();
  QStyledItemDelegate::destroyEditor(editor, index);
}

bool PositionDelegate::eventFilter(QObject *watched, QEvent *event) {
  auto *box = qobject_cast<QLineEdit *>(watched);
  // Only key presses on line edits are handled here; everything else gets the base delegate's
  // handling.
  if (box == nullptr || event->type() != QEvent::KeyPress)
    return QStyledItemDelegate::eventFilter(watched, event);
  const auto *key = static_cast<QKeyEvent *>(event);
  const auto from = PositionGridModel::cellOf(open_);
  std::optional<layout::PositionCell> next;
  switch (key->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    next = layout::nextEditableCell(from, editor_.editingSettings());
    break;
  case Qt::Key_Up:
    next = layout::cellAbove(from);
    break;
  case Qt::Key_Down:
    next = layout::cellBelow(from);
    break;
  default:
    // Any other key goes through numericKeyRefused first, and a refused key is swallowed before
    // the line edit sees it.
    if (numericKeyRefused(*key, box->text()))
      return true;
    return QStyledItemDelegate::eventFilter(watched, event);
  }
  // The value is committed and the editor closed before moveTo, so the edit is stored before the
  // next cell opens.
  emit commitData(box);
  emit closeEditor(box, QAbstractItemDelegate::NoHint);
  if (moveTo)
    moveTo(*next);
  return true;
}

// ---------------------------------------------------------------- the font editors

FontDelegate::FontDelegate(session::LayoutEditorSession &editor, QObject *parent)
    : QStyledItemDelegate(parent), editor_(editor) {}

// The list is the union of the installed families, the record's default font and every font named
// in the record. A QSet removes duplicates, and the result is sorted without regard to case, so a
// layout font that is not installed still appears.
QStringList FontDelegate::fontNames() const {
  QSet<QString> names;
  for (const QString &family : QFontDatabase::families())
    if (!family.isEmpty())
      names.insert(family);
  const auto &record = editor_.record();
  names.insert(qs(record.defaultFontName));
  for (const auto &row : record.fonts)
    if (!row.font.empty())
      names.insert(qs(row.font));
  QStringList sorted(names.begin(), names.end());
  sorted.sort(Qt::CaseInsensitive);
  return sorted;
}

QWidget *FontDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const {
  const auto cell = FontGridModel::cellOf(index);
  open_ = index;
  if (editing)
    editing(cell.row);
  // The Bold and Italic columns get a tick box. The Font column gets the font name list, and every
  // other editable column gets the size list.
  if (cell.column == FontColumn::Bold || cell.column == FontColumn::Italic) {
    auto *tick = new QCheckBox(parent);
    tick->setObjectName("fontCheck1");
    return tick;
  }
  auto *list = new QComboBox(parent);
  if (cell.column == FontColumn::Font) {
    list->setObjectName("fontCombo1");
    list->addItems(fontNames());
  } else {
    list->setObjectName("fontCombo2");
    for (const auto &size : layout::fontSizes())
      list->addItem(qs(size));
  }
  // A name or size chosen in the list goes into the cell at once.
  connect(list, &QComboBox::activated, this,
          [this, list] { emit const_cast<FontDelegate *>(this)->commitData(list); });
  return list;
}

void FontDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
  const QString value = index.data(Qt::EditRole).toString();
  if (auto *tick = qobject_cast<QCheckBox *>(editor)) {
    // "X" means ticked, and setModelData writes back "X" or an empty string.
    tick->setChecked(value == "X");
    return;
  }
  auto *list = static_cast<QComboBox *>(editor);
  int at = list->findText(value, Qt::MatchExactly);
  if (at < 0) { // a size typed into the file that the list lacks: it stays as it is
    list->addItem(value);
    at = list->count() - 1;
  }
  list->setCurrentIndex(at);
}

void FontDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const {
  QString value;
  if (auto *tick = qobject_cast<QCheckBox *>(editor))
    value = tick->isChecked() ? "X" : "";
  else
    value = static_cast<QComboBox *>(editor)->currentText();
  // An unchanged value skips setData, so opening and closing an editor does not call setFont or
  // send a hint.
  if (value != index.data(Qt::EditRole).toString())
    model->setData(index, value, Qt::EditRole);
}

void FontDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &) const {
  // A tick box keeps its natural size, centred in the cell. Other editors fill the whole cell.
  if (qobject_cast<QCheckBox *>(editor)) {
    const QSize size = editor->sizeHint();
    editor->setGeometry(
        QRect(option.rect.center() - QPoint(size.width() / 2, size.height() / 2), size));
    return;
  }
  editor->setGeometry(option.rect);
}

bool FontDelegate::eventFilter(QObject *watched, QEvent *event) {
  auto *editor = qobject_cast<QWidget *>(watched);
  // Keys are handled only while an editor is open.
  if (editor == nullptr || event->type() != QEvent::KeyPress || !open_.isValid())
    return QStyledItemDelegate::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent *>(event)->key();
  auto *tick = qobject_cast<QCheckBox *>(editor);
  // Left and Right toggle a tick box instead of moving.
  if (tick && (key == Qt::Key_Left || key == Qt::Key_Right)) {
    tick->toggle();
    return true;
  }
  const QAbstractItemModel *model = open_.model();
  const int row = open_.row(), column = open_.column();
  QModelIndex next;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter moves one column right. From the last column it wraps to column 1 of the next row, and
    // from the last row back to row 0. With 6 rows and 5 columns, row 5 column 4 goes to row 0
    // column 1.
    const bool lastColumn = column + 1 >= model->columnCount();
    next =
        model->index(lastColumn ? (row + 1) % model->rowCount() : row, lastColumn ? 1 : column + 1);
  } else if (key == Qt::Key_Up) {
    // Up stops at row 0 and Down stops at the last row, keeping the same column.
    next = model->index(std::max(0, row - 1), column);
  } else if (key == Qt::Key_Down) {
    next = model->index(std::min(model->rowCount() - 1, row + 1), column);
  } else {
    return QStyledItemDelegate::eventFilter(watched, event);
  }
  // Committing before closing stores the editor's value before moveTo opens the next cell.
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  if (moveTo)
    moveTo(next);
  return true;
}

} // namespace qm::ui
