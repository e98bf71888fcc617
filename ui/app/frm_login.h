#pragma once
// frmLogin: the password window of a locked account. It only collects the typed text; the
// settings store decides whether it opens the account. The box keeps its text from one use
// to the next, selected, as the window is only hidden between uses.
#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace qm::ui {

class FrmLogin : public QDialog {
  Q_OBJECT
public:
  explicit FrmLogin(QWidget *parent = nullptr);

  // Shows the window modally: the text confirmed with OK, nothing for Cancel.
  std::optional<std::string> ask(const QString &title, const QString &prompt);

private:
  QLabel *prompt_;
  QLineEdit *password_;
};

} // namespace qm::ui
