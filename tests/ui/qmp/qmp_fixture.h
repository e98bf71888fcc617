#pragma once
// The main window over an account with QMP on, for the run window and the watch.
#include "tests/ui/desktop/desktop_fixture.h"

#include "ui/main/qmp_watch_timer.h"
#include "ui/qmp/qmp_window.h"

#include "tests/support/recording_printers.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace qm::test {

// An account at cheque 1001 that prints on the default printer ("Office") without asking,
// with QMP on, the captured dates on the cheques and the capture in the data folder. The
// text-only queue writes that capture.
class QmpTest : public DesktopTest {
protected:
  RecordingPrinters printers{RecordingPrinter::kLandscape, {}};
  std::unique_ptr<ui::Quillmark> main;

  // Where the text-only queue writes, and the installed printers: by default a file in the
  // data folder and recording printers that list that queue.
  std::filesystem::path capturePath;
  std::function<std::unique_ptr<app::PrinterList>()> installed;
  std::vector<std::pair<std::string, std::string>> moreSettings; // key and value, over those

  std::filesystem::path capture() const {
    return capturePath.empty() ? folder / "fileport.prn" : capturePath;
  }

  void open() {
    printers.list = {{"Print to PDF", "", "", false},
                     {"Office", "Laser", "/dev/lp0", true},
                     {"Generic / Text Only", "Generic / Text Only", capture().string(), false}};
    addAccount("Household", "NextCheck", "1001");
    ScriptedPrompter quiet;
    settings::SettingsStore store(quiet, "$");
    settings::LoadRequest request;
    request.dataFolder = folder.path();
    request.dataFile = "Default1.dat";
    settings::loadData(store, request);
    for (auto [key, value] : {std::pair{"UseQMP", "1"},
                              {"QMPDate", "1"},
                              {"PrinterDialog", "0"},
                              {"NoConf", "0"},
                              {"AddQMPpToPL", "0"}})
      settings::assignByKey(store, key, value);
    settings::assignByKey(store, "Fileport", capture().string());
    for (const auto &[key, value] : moreSettings)
      settings::assignByKey(store, key, value);
    ASSERT_TRUE(settings::saveData(store, folder.path(), "Default1.dat"));
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
    folder.write("askAccount.dat", "");
    folder.write("FPayee1.dat", "\"1\",\"City Water\",\"Acct 17\",\"$ 45.10\"\r\n");
    auto s = services();
    s.printers = installed ? installed : printers.factory();
    main = std::make_unique<ui::Quillmark>(s);
    ASSERT_TRUE(main->formLoad());
    prompter.messages.clear();
  }

  ui::QmpWatchTimer *watch() { return main->findChild<ui::QmpWatchTimer *>(); }

  static QString text(QWidget *window, const char *label) {
    return window->findChild<QLabel *>(label)->text();
  }
  static QPushButton *button(QWidget *window, const char *name) {
    return window->findChild<QPushButton *>(name);
  }
  // Waits for the cheque in progress to be printed and the window to wait for the user.
  static void waitForStatus(QWidget *window, const QString &start) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(window, "Label16").startsWith(start); }, 3000))
        << text(window, "Label16").toStdString();
  }
  std::string registerText() const { return folder.read("Register1.dat"); }

  // Answers the next modal window, the run window of the three-cheque capture: once its
  // cheque in progress is printed, Next twice. `opened` says whether the run window came.
  static void printEveryChequeInTheNextRunWindow(bool &opened) {
    onNextModal([&opened](QWidget *dialog) {
      opened = qobject_cast<ui::QmpWindow *>(dialog) != nullptr;
      ASSERT_TRUE(opened);
      waitForStatus(dialog, "Insert");
      button(dialog, "cmdNext")->click();
      button(dialog, "cmdNext")->click();
    });
  }
};

} // namespace qm::test
