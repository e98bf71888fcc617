#include "tests/support/ui/ui_test_support.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace qm::test {

void ensureApplication() {
  static int argc = 1;
  static char name[] = "quillmark-tests";
  static char *argv[] = {name, nullptr};
  // Lives until the process ends: destroying it among the static objects crashes Qt.
  if (QApplication::instance() == nullptr)
    new QApplication(argc, argv);
}

void onNextModal(std::function<void(QWidget *dialog)> act) {
  auto attempts = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [act, attempts, poll] {
    if (QWidget *modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) {
      act(modal);
      return;
    }
    if (++*attempts > 300) {
      ADD_FAILURE() << "no modal dialog appeared";
      return;
    }
    QTimer::singleShot(10, *poll);
  };
  QTimer::singleShot(0, *poll);
}

QString saveScreenshot(QWidget *widget, const QString &name) {
  QDir().mkpath(QM_SCREENSHOT_DIR);
  const QString path = QString(QM_SCREENSHOT_DIR) + "/" + name + ".png";
  widget->grab().save(path);
  return path;
}

} // namespace qm::test
