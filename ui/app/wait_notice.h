#pragma once
// The wait notice shown before a print sample, a register reprint or a payee list print:
// "Printing, please wait..." for half a second, or until a click or a key.
class QWidget;

namespace qm::ui {

// Shows the notice modally, owned by `owner`, and returns once it has closed.
void showWaitNotice(QWidget *owner);

} // namespace qm::ui
