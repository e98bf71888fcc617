#pragma once
// frmSettings: the settings window. Its controls show the settings store and hand every
// change to it; the store's handlers decide, and the window then shows the store again.
// It holds no setting of its own.
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/shell.h"
#include "core/qmp/printer_check.h"
#include "core/settings/settings_store.h"
#include "core/settings_window/settings_pages.h"
#include "core/settings_window/settings_window.h"

#include <QDialog>
#include <functional>
#include <map>
#include <string>

class QCheckBox;
class QLabel;
class QProgressBar;
class QStatusBar;
class QTreeWidget;
class QWidget;

namespace qm::ui {

class SettingsBanner;
class RegisterSample;
class ArchiveBox;

class FrmSettings : public QDialog, public settings::SettingsFormView {
  Q_OBJECT
public:
  FrmSettings(settings::SettingsStore &store, app::Shell &shell, app::Locale locale,
              QWidget *parent = nullptr);
  ~FrmSettings() override;

  // The account the window edits; the boxes kept beside its settings file are read here.
  void setContext(const settings_window::SettingsWindowContext &context);
  // The installed printers as the system lists them (the printer list and the QMP lamps).
  void setInstalledPrinters(const std::vector<app::PrinterInfo> &printers);
  // How "Refresh" on the QMP page reads the installed printers again (a queue added since
  // the window opened shows at once).
  void setPrinterReader(std::function<std::vector<app::PrinterInfo>()> read) {
    readPrinters_ = std::move(read);
  }
  // The help file's folder: topic n is the page "<folder>/<n>.html". The program's own
  // help pages (platform/shared_files.h) unless set.
  void setHelpFolder(const QString &folder) { helpFolder_ = folder; }
  // What ends the program after a restore or the uninstaller's start (by default the
  // application quits).
  void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }
  void setClock(const app::Clock &clock) { clock_ = &clock; }
  // The printer information window of Command5 ("Current Printer").
  void setPrinterInfo(std::function<void()> show) { printerInfo_ = std::move(show); }

  // Shows the window modally: the cheque in progress is kept while it is open. With
  // `cancelEnabled` false (a new account) the settings must be confirmed with OK.
  int openModal(bool cancelEnabled = true);

  void choosePage(int page); // as a click on the page's tree node
  int currentPage() const { return currentPage_; }
  QString statusText() const;
  QString banner() const;
  int helpTopic() const { return helpTopic_; }
  // Every control again from the store.
  void refresh();

  // SettingsFormView: what the store shows on this window itself.
  bool shown() const override { return isVisible(); }
  void accountNamed(const std::string &accountName) override;
  void drawRegisterSample() override;
  void refillDateFormats() override;
  void showSignaturePreview(const std::filesystem::path &file) override;
  void clearSignaturePreview() override;
  void colorsChanged() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void reject() override;

private:
  // Building (frm_settings_pages.cpp).
  void buildWindow();
  QWidget *buildGeneralPage();
  QWidget *buildOptionsPage();
  QWidget *buildLocalePage();
  QWidget *buildProgramPage();
  QWidget *buildViewPage();
  QWidget *buildListsPage();
  QWidget *buildRegisterPage();
  QWidget *buildPersonalPage();
  QWidget *buildAdvancedPage();
  QWidget *buildSecurityPage();
  QWidget *buildQmpPage();
  QWidget *buildPrinterPage();
  QWidget *buildSolutionsPage();
  template <typename W> W *bind(W *widget, const std::string &name);
  QWidget *checkBox(const std::string &name, const QString &caption = {});
  // A text box taking as many characters as the settings allow the control.
  QWidget *lineEdit(const std::string &name);
  QWidget *comboBox(const std::string &name, const QStringList &items = {});
  QWidget *optionButton(const std::string &array, int member, const QString &caption);
  QWidget *button(const std::string &name, const QString &caption);
  QLabel *label(const std::string &name, const QString &caption);

  // Reactions.
  void userChanged(const std::string &name);
  void controlLeft(const std::string &name);
  void buttonClicked(const std::string &name);
  // The Program page's buttons and the colour buttons (frm_settings_tools.cpp).
  void otherButtonClicked(const std::string &name);
  void okClicked();
  void cancelClicked();
  void showHelp();
  void showAbout();
  void refreshQmpLamps();
  void setStatus(const std::string &text);
  void focusControl(const std::string &name);
  void finish(int result);
  std::string chooseImage();

  settings::SettingsStore &store_;
  app::Shell &shell_;
  app::Locale locale_;
  settings_window::SettingsWindowContext context_;
  QString helpFolder_;
  std::function<void()> printerInfo_;
  std::function<void()> endProgram_;
  app::SystemClock systemClock_;
  const app::Clock *clock_ = &systemClock_;
  std::vector<app::PrinterInfo> installed_;
  std::function<std::vector<app::PrinterInfo>()> readPrinters_;

  std::map<std::string, QWidget *> controls_;
  std::map<const QObject *, std::string> names_;
  std::array<QWidget *, settings_window::kPageCount> pages_{};
  QTreeWidget *tree_ = nullptr;
  SettingsBanner *banner_ = nullptr;
  RegisterSample *sample_ = nullptr;
  ArchiveBox *archive_ = nullptr;
  QLabel *imgSign_ = nullptr;
  QCheckBox *dateIndicator_ = nullptr; // chkDateIndicator, kept in the account's extras file
  QStatusBar *statusBar_ = nullptr;
  QProgressBar *progress_ = nullptr;
  int currentPage_ = 0;
  int helpTopic_ = 201;
  bool treeHasFocus_ = false;
  bool refreshing_ = false;
};

} // namespace qm::ui
