#pragma once
// frmQMPNotes " Add notes": before a captured cheque prints, the user may change its three
// note lines; the window shows the cheque it is for. OK puts the notes into the cheque.
#include <QDialog>

class QLineEdit;

namespace qm::session {
class AccountSession;
struct QmpChequeView;
} // namespace qm::session

namespace qm::ui {

class QmpNotesWindow : public QDialog {
  Q_OBJECT
public:
  // `cheque` is the cheque about to print, as the run window shows it.
  QmpNotesWindow(session::AccountSession &session, const session::QmpChequeView &cheque,
                 QWidget *parent);

  void accept() override;

private:
  session::AccountSession &session_;
  QLineEdit *notes_[3];
};

} // namespace qm::ui
