/*
 * Builds the parts that the record windows share. One is a button row that puts the caller's
 * balance check box to the left of OK and Cancel. The other is the set of focus, digit-only and
 * on-leave rules for the number, date and amount boxes, which FormBoxes carries out.
 */
#include "ui/register/record_window_parts.h"

#include "core/register/record_fields.h"
#include "core/session/register_records.h"
#include "ui/app/form_boxes.h"
#include "ui/app/qt_text.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qm::ui {

// OK only runs `ok` and leaves closing to it, while Cancel rejects at once; the row is returned
// without a parent, for the caller's layout to take.
QHBoxLayout *okCancelRow(QDialog &window, QCheckBox *balance, const std::function<void()> &ok) {
  auto *cmdOK = new QPushButton("OK", &window);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  auto *cmdCancel = new QPushButton("Cancel", &window);
  cmdCancel->setObjectName("cmdCancel");
  QObject::connect(cmdOK, &QPushButton::clicked, &window, ok);
  QObject::connect(cmdCancel, &QPushButton::clicked, &window, &QDialog::reject);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(balance);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  return buttons;
}

void followRecordBoxes(FormBoxes &boxes, session::AccountSession &session, QLineEdit *number,
                       QLineEdit *date, QLineEdit *amount, std::function<void()> amountLeft) {
  boxes.selectAllOnFocus(number->window());
  boxes.numericOnly(number);
  boxes.numericOnly(amount);
  // The lambda holds the session by reference, so the window must not outlive it; the typed date
  // is replaced by the register's reading of it.
  boxes.onLeave(date, [&session, date] {
    date->setText(qs(reg::leaveRecordDate(ss(date->text()), session::recordContext(session))));
  });
  boxes.onLeave(amount, std::move(amountLeft));
}

} // namespace qm::ui
