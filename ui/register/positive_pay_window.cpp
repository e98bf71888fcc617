/*
 * Modal dialog that gathers a positive-pay request: a profile from the profile folder, and either
 * a date range or "since the last export". It hands the request, with a context built from the
 * session, to reg::runPositivePay. Only a Written outcome makes the window report a summary
 * through the session's prompter and accept; any other outcome leaves it open and silent.
 * openPositivePay derives the profile folder from XDG_CONFIG_HOME and HOME and runs the dialog
 * modally.
 */
#include "ui/register/positive_pay_window.h"

#include "core/app/environment.h"
#include "core/register/positive_pay_messages.h"
#include "core/register/positive_pay_run.h"
#include "core/session/account_session.h"
#include "ui/app/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {
namespace {

// The two conversions copy year, month and day field by field.
QDate qDate(app::CivilDate date) {
  return QDate(date.year, date.month, date.day);
}
app::CivilDate civilDate(const QDate &date) {
  return {date.year(), date.month(), date.day()};
}

// Date editor with a calendar popup and year-month-day display, shared by both ends of the range.
QDateEdit *dateBox(const QString &name, app::CivilDate date, QWidget *parent) {
  auto *box = new QDateEdit(qDate(date), parent);
  box->setObjectName(name);
  box->setCalendarPopup(true);
  box->setDisplayFormat("yyyy-MM-dd");
  return box;
}

} // namespace

PositivePayWindow::PositivePayWindow(session::AccountSession &session,
                                     std::filesystem::path profileFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), profileFolder_(std::move(profileFolder)) {
  setObjectName("frmPositivePay");
  setWindowTitle(qs(reg::msg::kPayTitle));
  setModal(true);
  const app::CivilDate today = session_.dateContext().today;

  profile_ = new QComboBox(this);
  profile_->setObjectName("cboProfile");
  for (const auto &name : reg::payProfileNames(profileFolder_))
    profile_->addItem(qs(name));
  profile_->setCurrentText(qs(reg::kDefaultPayProfile));
  // A month's cheques are the usual export: from the first of this month to today.
  from_ = dateBox("dtFrom", {today.year, today.month, 1}, this);
  to_ = dateBox("dtTo", today, this);
  sinceLast_ = new QCheckBox(qs(reg::msg::kPaySinceLastCaption), this);
  sinceLast_->setObjectName("chkSinceLast");
  lastExport_ = new QLabel(this);
  lastExport_->setObjectName("lblLastExport");

  const auto &account = session_.account();
  const auto extras = account.pathOf(account.files.extras);
  // The end of the last export, read from the account's extras file; when it is absent the "since
  // last" box is disabled and left unchecked.
  const auto last = reg::lastPayExportEnd(extras);
  lastExport_->setText(qs(reg::lastPayExportNote(extras)));
  sinceLast_->setEnabled(last.has_value());
  // Connected before setChecked, so checking it here already runs showSinceLast and disables the
  // start date.
  connect(sinceLast_, &QCheckBox::toggled, this, [this](bool on) { showSinceLast(on); });
  sinceLast_->setChecked(last.has_value());

  auto *form = new QFormLayout;
  form->addRow(qs(reg::msg::kPayProfileCaption), profile_);
  form->addRow(qs(reg::msg::kPayFromCaption), from_);
  form->addRow(qs(reg::msg::kPayToCaption), to_);
  form->addRow(sinceLast_);
  form->addRow(lastExport_);

  auto *buttons = new QDialogButtonBox(this);
  auto *cmdExport =
      buttons->addButton(qs(reg::msg::kPayExportButton), QDialogButtonBox::AcceptRole);
  cmdExport->setObjectName("cmdExport");
  cmdExport->setDefault(true);
  auto *cmdClose = buttons->addButton(qs(reg::msg::kPayCloseButton), QDialogButtonBox::RejectRole);
  cmdClose->setObjectName("cmdClose");
  // `this->` picks the member function, because the local button pointer of the same name hides it
  // inside the lambda.
  connect(cmdExport, &QPushButton::clicked, this, [this] { this->cmdExport(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

void PositivePayWindow::showSinceLast(bool on) {
  // The start follows from the last export; only the end is chosen.
  from_->setEnabled(!on);
}

void PositivePayWindow::cmdExport() {
  reg::PayRunRequest request;
  request.profile = profile_->currentText().toStdString();
  request.sinceLast = sinceLast_->isChecked();
  // With "since last" checked, `from` stays unset so core works out the start itself.
  if (!request.sinceLast)
    request.from = civilDate(from_->date());
  request.to = civilDate(to_->date());
  const auto context = reg::payRunContext(session_.store(), session_.account(), session_.locale(),
                                          session_.dateContext().today, profileFolder_);
  auto &prompter = session_.prompter();
  const auto result = reg::runPositivePay(request, context, prompter);
  if (result.outcome != reg::PayRunOutcome::Written)
    return;
  // The icon becomes Exclamation when core returns a non-empty left-out note, otherwise
  // Information.
  prompter.message(
      {reg::payRunSummary(result), std::string(reg::msg::kPayTitle),
       reg::payLeftOutNote(result).empty() ? app::MsgIcon::Information : app::MsgIcon::Exclamation,
       app::MsgButtons::Ok, 0});
  accept();
}

void openPositivePay(session::AccountSession &session, QWidget *parent) {
  PositivePayWindow window(session,
                           reg::payProfileFolder(app::environmentValue("XDG_CONFIG_HOME"),
                                                 app::environmentValue("HOME")),
                           parent);
  // exec blocks until the dialog closes; the window lives on the stack and is destroyed on return.
  window.exec();
}

} // namespace qm::ui
