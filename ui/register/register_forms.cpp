#include "ui/register/register_forms.h"

#include "ui/register/deposit_add_window.h"
#include "ui/register/query_window.h"
#include "ui/register/record_add_window.h"

namespace qm::ui {

// Each window tells the session itself when it booked a record (the session functions it
// calls do), so the register window and the main window follow at once.
void openRecordAdd(session::AccountSession &session, QWidget *parent) {
  RecordAddWindow window(session, parent);
  window.exec();
}

void openDepositAdd(session::AccountSession &session, QWidget *parent) {
  DepositAddWindow window(session, parent);
  window.exec();
}

void openRegisterSearch(session::AccountSession &session, QWidget *parent) {
  QueryWindow window(session, parent);
  window.exec();
}

} // namespace qm::ui
