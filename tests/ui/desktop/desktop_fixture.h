/*
 * Base fixture for the desktop tests. Each test gets a freshly seeded temporary data folder, a
 * ScriptedPrompter holding scripted answers and a record of messages, and a Shell that starts
 * nothing. services() wires these into the main window, together with a clock fixed on one day,
 * printers that write PDFs into folder/pdf, and a settings-window hook. The hook records each
 * request and shows the real window only when realSettingsWindow is set. Tests call addAccount
 * before window(), because the window reads the folder as it loads.
 */
#pragma once
// A data folder with accounts and a main window over it, on the offscreen platform, with a
// scripted Prompter and a fixed day.
#include "core/accounts/account_creation.h"
#include "core/app/accounts_file.h"
#include "core/app/data_folder.h"
#include "core/settings/settings_file.h"
#include "platform/qt_printers.h"
#include "ui/main/quillmark_window.h"
#include "ui/main/settings_window_opener.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/ui_test_support.h"

#include <gtest/gtest.h>
#include <memory>

namespace qm::test {

class DesktopTest : public ::testing::Test {
protected:
  TempFolder folder;
  ScriptedPrompter prompter;
  std::vector<ui::SettingsWindowRequest> settingsRequests;
  // The hook reads this at each request, not when services() runs, so tests may set it any time
  // before the first settings command.
  bool realSettingsWindow = false; // the settings window itself, or only the request noted
  // Held here and captured by the hook, so the opener lives as long as both the fixture and the
  // hook.
  std::shared_ptr<ui::SettingsWindowOpener> settingsWindows;

  // Starts nothing, and notes what it was asked to start or open.
  struct NoShell : app::Shell {
    std::vector<std::filesystem::path> started;
    std::vector<std::string> urls;
    bool startProgram(const std::filesystem::path &program, const std::filesystem::path &,
                      bool) override {
      started.push_back(program);
      // Reports success, so callers carry on as if the program had started.
      return true;
    }
    bool isProgramRunning(const std::filesystem::path &) const override { return false; }
    bool openUrl(const std::string &url) override {
      urls.push_back(url);
      // Always returns false: URLs are only recorded, never opened.
      return false;
    }
  } shell;

  void SetUp() override {
    ensureApplication();
    // A seeded folder must exist before addAccount or window() is used.
    ASSERT_TRUE(app::seedDataFolder(folder.path()));
  }

  // Adds an account as the add-account window does and gives it its name, as the settings
  // window would on OK.
  void addAccount(const std::string &name, const std::string &extraKey = {},
                  const std::string &extraValue = {}) {
    // A separate prompter keeps setup messages out of the test's own prompter, whose lastText the
    // tests check. Its text is printed if adding fails.
    ScriptedPrompter quiet;
    const auto result = accounts::addAccount(folder.path(), {name}, quiet);
    ASSERT_EQ(result.status, accounts::AddStatus::Added) << quiet.lastText();
    // Loads the new account's settings file, sets its name and size, and saves it again.
    settings::SettingsStore store(quiet, "$");
    settings::LoadRequest request;
    request.dataFolder = folder.path();
    request.dataFile = result.files.settings;
    settings::loadData(store, request);
    settings::assignByKey(store, "CheckingName", name);
    settings::assignByKey(store, "Size", result.sizeText);
    // An empty key means no extra setting is written.
    if (!extraKey.empty())
      settings::assignByKey(store, extraKey, extraValue);
    ASSERT_TRUE(settings::saveData(store, folder.path(), result.files.settings));
  }

  ui::DesktopServices services() {
    ui::DesktopServices s;
    s.dataFolder = folder.path();
    // Every date the window shows or books comes from this fixed clock, which is why all register
    // lines in the tests carry the same day.
    s.clock = std::make_shared<app::FixedClock>(app::CivilDate{2026, 12, 13});
    s.prompter = &prompter;
    s.shell = &shell;
    s.registryFile = folder / "registry.ini";
    const auto pdfFolder = folder / "pdf";
    // Each call makes a printer list whose PDF output goes to folder/pdf. Tests count the files
    // there to learn how many cheques were printed.
    s.printers = [pdfFolder] {
      return std::make_unique<platform::QtPrinterList>(
          platform::PdfOutput{pdfFolder, std::nullopt});
    };
    // Reports a restart without restarting anything.
    s.restartProgram = [] { return true; };
    settingsWindows = std::make_shared<ui::SettingsWindowOpener>(
        ui::SettingsWindowParts{shell,
                                app::Locale::enUS(),
                                *s.clock,
                                folder.path(),
                                folder / "registry.ini",
                                {{"Print to PDF", "", "", true}}});
    // Each request is recorded first, and the real window opens only if realSettingsWindow is true
    // at that moment.
    s.settingsWindow = [this, opener = settingsWindows](const ui::SettingsWindowRequest &request) {
      settingsRequests.push_back(request);
      if (realSettingsWindow)
        opener->show(request);
    };
    return s;
  }

  // Each call builds a new main window over a new services bundle, and the test must still call
  // formLoad.
  std::unique_ptr<ui::Quillmark> window() { return std::make_unique<ui::Quillmark>(services()); }
};

} // namespace qm::test
