#pragma once
// What the manual record and deposit windows share around their own boxes: the row of the
// balance check box with OK and Cancel, and the number, date and amount boxes' rules.
#include <functional>

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QLineEdit;

namespace qm::session {
class AccountSession;
}

namespace qm::ui {

class FormBoxes;

// The balance check box on the left, then OK (the default button, "cmdOK") and Cancel
// ("cmdCancel", which closes the window).
QHBoxLayout *okCancelRow(QDialog &window, QCheckBox *balance, const std::function<void()> &ok);

// Every box selects its text on focus; the number and amount take digits only; the date is
// read as the register reads dates when it is left, and `amountLeft` runs as the amount is.
void followRecordBoxes(FormBoxes &boxes, session::AccountSession &session, QLineEdit *number,
                       QLineEdit *date, QLineEdit *amount, std::function<void()> amountLeft);

} // namespace qm::ui
