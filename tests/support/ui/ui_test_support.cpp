#include "tests/support/ui/ui_test_support.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace qm::test {

namespace {
// Each test process gets a temporary and runtime folder of its own (mkdtemp makes it
// 0700, as a runtime folder must be). The single-instance sockets live there, so window
// tests running side by side, and the copy a person has open, never end each other.
void useOwnRuntimeFolder() {
  const QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/quillmark-ui-XXXXXX";
  static std::string folder(pattern.constData());
  if (::mkdtemp(folder.data()) == nullptr)
    return;
  ::setenv("TMPDIR", folder.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
}
} // namespace

void ensureApplication() {
  static int argc = 1;
  static char name[] = "quillmark-tests";
  static char *argv[] = {name, nullptr};
  // Lives until the process ends: destroying it among the static objects crashes Qt.
  if (QApplication::instance() == nullptr) {
    useOwnRuntimeFolder();
    new QApplication(argc, argv);
  }
}

void onNextModal(std::function<void(QWidget *dialog)> act) {
  auto attempts = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [act, attempts, poll] {
    if (QWidget *modal = QApplication::activeModalWidget();
        modal != nullptr && modal->isVisible()) {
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
