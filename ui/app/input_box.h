#pragma once
// frmInputBox: the program's own input box (prompt, one entry field, OK and Cancel).
#include "core/app/prompter.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::ui {

class InputBox : public QDialog {
  Q_OBJECT
public:
  explicit InputBox(QWidget *parent = nullptr);

  // Shows the box modally; the confirmed text, or "" for Cancel. The box is cleared after
  // each use, so the next call starts empty.
  std::string ask(const app::InputRequest &request);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // The button Enter presses, for what the entry box holds now.
  void chooseDefault();

  QLabel *lblPrompt_;
  QLineEdit *txtField_;
  QPushButton *okButton_;
  QPushButton *cancelButton_;
  bool numeric_ = false;
  bool cancelWhileEmpty_ = false;
  std::string strdata_;
};

} // namespace qm::ui
