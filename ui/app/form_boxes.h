#pragma once
// The box behaviour the small form windows share (a manual record, a deposit, a payee):
// every box selects its whole text when it takes the focus, number and amount boxes take
// only what the numeric key filter lets through, and a box can be re-read as it loses the
// focus within its window.
#include "core/register/record_fields.h"

#include <QObject>

#include <functional>
#include <map>

class QDialog;
class QLineEdit;
class QWidget;

namespace qm::ui {

class FormBoxes : public QObject {
public:
  explicit FormBoxes(QObject *parent) : QObject(parent) {}

  // Every line edit of `window`, the editable combo boxes' included, selects all on focus.
  void selectAllOnFocus(QWidget *window);
  void numericOnly(QLineEdit *box, bool allowMinus = false);
  void onLeave(QLineEdit *box, std::function<void()> left);
  // Puts the focus back into a box after a refusal, with its text selected.
  static void refocus(QWidget *box);
  // What OK does with the result of booking the form: a record booked closes `window`; a
  // refused one shows the form again (`showForm`) and puts the focus back into the box the
  // refusal names (`boxOf`; none when it gives nothing).
  static void answerOk(QDialog &window, const reg::AddResult &result,
                       const std::function<void()> &showForm,
                       const std::function<QWidget *(reg::RecordField)> &boxOf);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  std::map<QObject *, bool> numeric_; // by box: whether a minus sign is let through
  std::map<QObject *, std::function<void()>> leave_;
};

} // namespace qm::ui
