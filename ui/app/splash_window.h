#pragma once
// frmSplash: shown while the program loads; a click or any key closes it early.
#include <QWidget>

namespace qm::ui {

class SplashWindow : public QWidget {
  Q_OBJECT
public:
  SplashWindow();

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};

} // namespace qm::ui
