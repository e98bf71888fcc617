#pragma once
// frmLogin: the password of a locked account.
#include <QDialog>

class QLineEdit;

namespace qm::ui {

class LoginWindow : public QDialog {
  Q_OBJECT
public:
  LoginWindow(const QString &title, const QString &prompt, QWidget *parent);
  QString typed() const;

private:
  QLineEdit *txtPassword_;
};

} // namespace qm::ui
