#include "ui/app/form_boxes.h"

#include "ui/app/key_filter.h"

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace qm::ui {

void FormBoxes::selectAllOnFocus(QWidget *window) {
  for (auto *box : window->findChildren<QLineEdit *>())
    box->installEventFilter(this);
  // An editable combo box takes the focus for its line edit and hands the focus event on to
  // it directly, past the line edit's filters: the combo box is watched for it.
  for (auto *combo : window->findChildren<QComboBox *>())
    if (combo->lineEdit())
      combo->installEventFilter(this);
}

void FormBoxes::numericOnly(QLineEdit *box, bool allowMinus) {
  numeric_[box] = allowMinus;
}

void FormBoxes::onLeave(QLineEdit *box, std::function<void()> left) {
  leave_[box] = std::move(left);
}

void FormBoxes::answerOk(QDialog &window, const reg::AddResult &result,
                         const std::function<void()> &showForm,
                         const std::function<QWidget *(reg::RecordField)> &boxOf) {
  if (result.outcome == reg::AddOutcome::Added) {
    window.accept();
    return;
  }
  showForm();
  if (QWidget *box = boxOf(result.field))
    refocus(box);
}

void FormBoxes::refocus(QWidget *box) {
  box->setFocus(Qt::OtherFocusReason);
  if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
    combo->lineEdit()->selectAll();
  else if (auto *line = qobject_cast<QLineEdit *>(box))
    line->selectAll();
}

bool FormBoxes::eventFilter(QObject *watched, QEvent *event) {
  if (auto *combo = qobject_cast<QComboBox *>(watched)) {
    if (QLineEdit *line = combo->lineEdit(); line && event->type() == QEvent::FocusIn)
      QTimer::singleShot(0, line, [line] { line->selectAll(); });
    return false;
  }
  auto *box = qobject_cast<QLineEdit *>(watched);
  if (box == nullptr)
    return false;
  switch (event->type()) {
  case QEvent::FocusIn:
    // After the click that gave the focus has placed the caret.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
    break;
  case QEvent::KeyPress:
    if (const auto it = numeric_.find(box);
        it != numeric_.end() &&
        numericKeyRefused(*static_cast<QKeyEvent *>(event), box->text(), it->second))
      return true;
    break;
  case QEvent::FocusOut: {
    // Another window coming to the front (a message box, another program) leaves the box
    // as it is; only moving within this window reads it.
    const auto reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
      break;
    if (const auto it = leave_.find(box); it != leave_.end() && !box->isReadOnly())
      it->second();
    break;
  }
  default:
    break;
  }
  return false;
}

} // namespace qm::ui
