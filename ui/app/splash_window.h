#pragma once
// frmSplash: shown while the program loads; a click or any key closes it early. It steps
// aside as soon as another window shows, so that no question of the start-up (the accounts
// window, a password, a message) stands behind it.
#include <QWidget>

namespace qm::ui {

class SplashWindow : public QWidget {
  Q_OBJECT
public:
  SplashWindow();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};

} // namespace qm::ui
