#pragma once
// frmEndorse: the back of a cheque with the signature placed by two margins, the margins
// kept in the account's margins file, and "&Endorse" printing one stamp a sheet as many
// times as "To do:" asks. While it is open, a captured cheque waits.
#include "core/layout/endorsement.h"
#include "core/session/account_session.h"

#include <QDialog>
#include <filesystem>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::ui {

class FormBoxes;

class EndorseWindow : public QDialog {
  Q_OBJECT
public:
  EndorseWindow(session::AccountSession &session, QWidget *parent);
  ~EndorseWindow() override;

  void endorse();

  QLineEdit *leftBox() const { return txtX_; }
  QLineEdit *topBox() const { return txtY_; }
  QLineEdit *toDoBox() const { return txtNumb_; }
  QLineEdit *doneBox() const { return txtDone_; }
  QPushButton *endorseButton() const { return cmdEndorse_; }

private:
  void leaveMargin(QLineEdit *box,
                   layout::LeftBox (*leave)(const std::string &, const app::Locale &));
  void leaveCount();
  void placeSignature();
  void marginsChanged();

  session::AccountSession &session_;
  std::filesystem::path marginsFile_;
  FormBoxes *boxes_;
  QLabel *back_;      // Image1: the back of a cheque
  QLabel *signature_; // Picture1: the signature at the margins
  QLineEdit *txtX_;
  QLineEdit *txtY_;
  QLineEdit *txtNumb_;
  QLineEdit *txtDone_;
  QPushButton *cmdEndorse_;
};

} // namespace qm::ui
