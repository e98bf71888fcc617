/*
 * A frameless, always-on-top splash centred on the primary screen that paints its own title,
 * version and loading line. It installs itself as an event filter on the whole application, hides
 * as soon as any other top-level window shows, and closes on a click or a key.
 */
#include "ui/app/splash_window.h"

#include "core/app/messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace qm::ui {

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("frmSplash");
  setFixedSize(380, 170);
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  qApp->installEventFilter(this);
}

bool SplashWindow::eventFilter(QObject *watched, QEvent *event) {
  // Only other top-level windows count, so child widgets showing inside a window are ignored;
  // isVisible() keeps it from hiding again once it is hidden.
  if (event->type() == QEvent::Show && watched != this && watched->isWidgetType() &&
      static_cast<QWidget *>(watched)->isWindow() && isVisible())
    hide();
  // The event always goes on unchanged; the splash only watches.
  return QWidget::eventFilter(watched, event);
}

void SplashWindow::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(0xD2, 0xE2, 0xEA));
  p.setPen(QPen(QColor(0x2E, 0x4A, 0x62), 2));
  // The border sits 4 px in; the right and bottom insets of 5 keep the 2 px pen inside the widget.
  p.drawRect(rect().adjusted(4, 4, -5, -5));
  // In the program's own font: faces of its own would load font files the main window, shown
  // a moment later, does not use.
  QFont title = font();
  title.setPointSize(26);
  title.setBold(true);
  p.setFont(title);
  // Three bands down the 170 px height: the title at 28 to 76, the version at 78 to 102 and the
  // loading line at 118 to 142.
  p.drawText(QRect(0, 28, width(), 48), Qt::AlignCenter, QString(app::msg::kAppTitle.data()));
  QFont small = font();
  small.setPointSize(10);
  p.setFont(small);
  p.drawText(QRect(0, 78, width(), 24), Qt::AlignCenter,
             QString("Version %1.%2").arg(app::msg::kVersionMajor).arg(app::msg::kVersionMinor));
  p.drawText(QRect(0, 118, width(), 24), Qt::AlignCenter, "Loading, please wait...");
}

void SplashWindow::mousePressEvent(QMouseEvent *) {
  close();
}

void SplashWindow::keyPressEvent(QKeyEvent *) {
  close();
}

} // namespace qm::ui
