/*
 * Provides the fixture every settings-window test builds on. SetUp writes the settings fixture
 * file, builds FrmSettings over the store, shell and registry file, and hands it three installed
 * printers. It then reads the ID key, loads the file and shows the window. The helpers click(),
 * type() and leave() act on controls by object name the way a user would, and control() fails the
 * test when a name isn't found. RecordingShell stands in for the program launcher: it records
 * every start and reports whatever result the test asks for.
 */
#pragma once
// A settings window on account 1 of a temporary data folder, with a scripted Prompter and a
// Shell that only records.
#include "core/settings/id_key_settings.h"
#include "core/settings/settings_file.h"
#include "core/settings/stored_paths.h"
#include "platform/qt_printers.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/ui_test_support.h"
#include "ui/settings/frm_settings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace qm::test {

class RecordingShell : public app::Shell {
public:
  // Each program passed to startProgram, in call order.
  std::vector<std::filesystem::path> started;
  bool running = false;
  // The result startProgram reports. Tests set it false to make a start fail.
  bool startWorks = true;
  bool startProgram(const std::filesystem::path &program, const std::filesystem::path &,
                    bool) override {
    started.push_back(program);
    return startWorks;
  }
  bool isProgramRunning(const std::filesystem::path &) const override { return running; }
  bool openUrl(const std::string &) override { return false; }
};

class SettingsWindowTest : public ::testing::Test {
public:
  static constexpr const char *kFile = "Default1.dat";

  void SetUp() override {
    ensureApplication();
    folder.write(kFile, fixture("settings_plain.dat"));
    store.dataFolder = folder.path().string();
    store.setPrinterList({"Print to PDF"});
    window = std::make_unique<ui::FrmSettings>(store, shell, app::Locale::enUS());
    window->setContext({folder.path(), kFile, &registry, "Extras1.ini"});
    // The text-only queue writes the capture file that "C:\\FILEPORT.PRN" names.
    std::filesystem::create_directories(capture().parent_path());
    window->setInstalledPrinters({{"Print to PDF", "", "", false},
                                  {"Office Laser", "Laser 9", "/office", true},
                                  {"Generic / Text Only", "Text", capture().string(), false}});
    // The key is read from the registry file before loading, as the second window in the security
    // test also does.
    settings::readStoredIdKey(store, registry);
    reload();
    window->show();
    // An active window makes focus moves and hasFocus() checks behave as they do for a user's
    // window.
    QApplication::setActiveWindow(window.get());
  }

  std::filesystem::path capture() const {
    return settings::resolveStoredName("C:\\FILEPORT.PRN", folder.path());
  }

  // Reads the settings file into the store, then makes the window show the store again. Tests call
  // it after changing the file.
  void reload() {
    settings::LoadRequest request;
    request.dataFolder = folder.path();
    request.dataFile = kFile;
    request.registry = &registry;
    settings::loadData(store, request);
    window->refresh();
  }

  template <typename W = QWidget> W *control(const char *name) {
    auto *widget = window->findChild<W *>(name);
    // Non-fatal: the test carries on with a null pointer, and the caller decides what follows.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  void click(const char *name) {
    auto *widget = control<QAbstractButton>(name);
    // A disabled button fails the test here instead of taking a click that would do nothing.
    ASSERT_TRUE(widget->isEnabled()) << name;
    widget->click();
  }

  // Types into a box the way a user does: focus in, replace the text, leave with Tab.
  void type(const char *name, const QString &text) {
    auto *box = control<QLineEdit>(name);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    // Select-all plus Backspace clears the old text through key events, so the box's own key
    // handling runs.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }
  // Only checks that the box exists. Moving focus to TreeView1 gives the box a focus-out, which
  // triggers its padding and matching checks.
  void leave(const char *name) {
    control<QLineEdit>(name);
    control<QWidget>("TreeView1")->setFocus(Qt::TabFocusReason);
  }

  std::string fileBytes() const { return folder.read(kFile); }

  TempFolder folder;
  TempFolder userConfig;
  // Declared after userConfig because it is built from that folder's path. Members are built in
  // declaration order.
  security::RegistryFile registry{userConfig / "registry.ini"};
  ScriptedPrompter prompter;
  RecordingShell shell;
  settings::SettingsStore store{prompter, "$", platform::loadPicture};
  // Declared last so it is destroyed first, while the store, shell and registry it refers to still
  // exist.
  std::unique_ptr<ui::FrmSettings> window;
};

} // namespace qm::test
