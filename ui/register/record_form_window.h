#pragma once
// What the manual record and deposit windows share: the five boxes (number, date, the payee
// or source drop-down, memo or remark, amount) with their captions, the balance check box
// with OK and Cancel, and the boxes' rules. Each window keeps its own form and says how the
// boxes read and show it; the rules are core's.
#include "core/register/record_fields.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;

namespace qm::session {
class AccountSession;
}

namespace qm::ui {

class FormBoxes;

class RecordFormWindow : public QDialog {
  Q_OBJECT
public:
  void cmdOK();

protected:
  // `balance`: the check box's caption ("Subtract from balance", "Add to balance").
  RecordFormWindow(session::AccountSession &session, QWidget *parent, const QString &balance);

  // The form as the boxes hold it, and the boxes as the form is.
  virtual void readForm() = 0;
  virtual void showForm() = 0;
  // The amount box was left: the form's amount rule.
  virtual void amountLeft() = 0;
  // OK: books the form.
  virtual reg::AddResult book() = 0;

  // Lays the window out with `top` above the row of the balance check box, OK and Cancel,
  // sets the boxes' rules and shows the form.
  void finish(QLayout *top, int minimumWidth);

  session::AccountSession &session_;
  QLabel *label1_, *label2_, *label3_, *label4_, *label5_;
  QLineEdit *text1_, *text2_, *text4_, *text5_;
  QComboBox *text3_;
  QCheckBox *check1_;
  // The boxes under their captions: number and date side by side, then payee, memo and
  // amount; the cell right of the amount is free.
  QGridLayout *fields_;

private:
  // The box a refusal names, when it can take the focus.
  QWidget *boxOf(reg::RecordField field) const;

  FormBoxes *boxes_;
};

} // namespace qm::ui
