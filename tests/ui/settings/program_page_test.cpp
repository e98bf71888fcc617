/*
 * Drives the settings window's program page (page 4) and the colour buttons on pages 5 and 6
 * through the shared fixture. Prompter replies are queued before each button click. The first test
 * backs up through one window, then builds a second FrmSettings on another folder that restores
 * from that backup. The uninstall test switches RecordingShell.startWorks between clicks to cover
 * both outcomes.
 */
#include "tests/ui/settings/settings_window_fixture.h"

#include <QProgressBar>

namespace qm::test {
namespace {

using ProgramPage = SettingsWindowTest;

TEST_F(ProgramPage, ABackupMadeByTheWindowRestoresIntoAnotherDataFolder) {
  // A fixed clock makes the date written into qm.qmk predictable.
  const app::FixedClock clock({2026, 12, 13});
  window->setClock(clock);
  window->choosePage(4);
  folder.write("Accounts.dat", "\"1\",\"Household\"\r\n");
  TempFolder backupPlace;
  // The queued folder answers the backup's folder prompt. The backup goes into a QMBackup folder
  // inside it.
  prompter.folders.push_back(backupPlace.path().string());
  click("cmdBackupAll");
  // The expected message must match exactly, including its trailing spaces.
  EXPECT_EQ(prompter.lastText(),
            "Data successfully saved in: " + (backupPlace / "QMBackup").string() + "       ");
  EXPECT_EQ(backupPlace.read("QMBackup/qm.qmk"), "12/13/2026\r\n");
  // The progress bar is hidden again once the backup ends.
  EXPECT_FALSE(control<QProgressBar>("ProgressBar1")->isVisible());

  // Another installation restores it, and its program ends.
  TempFolder other;
  // This file must be replaced by the restore, which the check on Default1.dat confirms.
  other.write("Default1.dat", "old\r\n");
  ScriptedPrompter otherPrompter;
  settings::SettingsStore otherStore(otherPrompter, "$");
  ui::FrmSettings otherWindow(otherStore, shell, app::Locale::enUS());
  otherWindow.setContext({other.path(), kFile, nullptr});
  bool ended = false;
  otherWindow.setEndProgram([&ended] { ended = true; });
  otherWindow.show();
  otherWindow.choosePage(4);
  otherPrompter.folders.push_back(backupPlace.path().string());
  // Queued for the restore's text prompt; it is used as given.
  otherPrompter.inputs.push_back("KQWMB");
  otherWindow.findChild<QAbstractButton *>("cmdRestoreAll")->click();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(otherWindow.isVisible());
  // The restored file equals the fixture that SetUp wrote into the first folder and that the
  // backup carried over.
  EXPECT_EQ(other.read("Default1.dat"), fixture("settings_plain.dat"));
  EXPECT_EQ(other.read("Accounts.dat"), "\"1\",\"Household\"\r\n");
}

TEST_F(ProgramPage, UninstallEndsTheProgramOnlyWhenTheUninstallerStarted) {
  bool ended = false;
  window->setEndProgram([&ended] { ended = true; });
  window->choosePage(4);
  // With a failing start, the window shows the not-found message and stays open.
  shell.startWorks = false;
  click("cmdUninstall");
  EXPECT_EQ(prompter.lastText(), "Uninstaller not found.    ");
  EXPECT_FALSE(ended);
  EXPECT_TRUE(window->isVisible());
  shell.startWorks = true;
  click("cmdUninstall");
  EXPECT_TRUE(ended);
  EXPECT_EQ(shell.started.back(), folder / "uninstall.exe");
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

TEST_F(SettingsWindowTest, ColourButtonsGiveTheSettingThePickersColour) {
  window->choosePage(5);
  onNextModal([](QWidget *picker) {
    EXPECT_EQ(picker->windowTitle(), " Main window background color");
    // Picture1(1) is the swatch whose colour the test expects, 0xFFFFFF, in mainColor after OK.
    QTest::mouseClick(picker->findChild<QWidget *>("Picture1(1)"), Qt::LeftButton);
    picker->findChild<QAbstractButton *>("OKButton")->click();
  });
  click("cmdMColour");
  EXPECT_EQ(store.mainColor, 0xFFFFFF);

  window->choosePage(6);
  // click() fails the test on a disabled button, so Check10 is brought to unticked first.
  if (control<QCheckBox>("Check10")->isChecked())
    click("Check10");
  const auto before = store.barColor;
  onNextModal([](QWidget *picker) {
    EXPECT_EQ(picker->windowTitle(), " Bar color");
    QTest::mouseClick(picker->findChild<QWidget *>("Picture1(6)"), Qt::LeftButton);
    // Cancel must leave barColor as it was, even after a swatch was picked.
    picker->findChild<QAbstractButton *>("CancelButton")->click();
  });
  click("cmdBColour");
  EXPECT_EQ(store.barColor, before);
}

} // namespace
} // namespace qm::test
