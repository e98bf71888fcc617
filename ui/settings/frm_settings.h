#pragma once
// frmSettings: the settings window. Its controls show the settings store and hand every
// change to it; the store's handlers decide, and the window then shows the store again.
// It holds no setting of its own.
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/shell.h"
#include "core/forms/settings_pages.h"
#include "core/forms/settings_window.h"
#include "core/qmp/printer_check.h"
#include "core/settings/settings_store.h"

#include <QDialog>
#include <functional>
#include <map>
#include <string>

class QLabel;
class QProgressBar;
class QStatusBar;
class QTreeWidget;
class QWidget;

namespace qm::ui {

class SettingsBanner;
class RegisterSample;

class FrmSettings : public QDialog, public settings::SettingsView {
  Q_OBJECT
public:
  FrmSettings(settings::SettingsStore &store, app::Shell &shell, app::Locale locale,
              QWidget *parent = nullptr);
  ~FrmSettings() override;

  void setContext(const forms::SettingsWindowContext &context) { context_ = context; }
  // The main window's side of the settings (labels, pictures, the cheque in progress).
  void setMainView(settings::SettingsView *view) { main_ = view ? view : &noMain_; }
  void setFirstStart(bool on) { firstStart_ = on; }
  // The installed printers as the system lists them (the printer list and the QMP lamps).
  void setInstalledPrinters(const std::vector<app::PrinterInfo> &printers);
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

  // SettingsView: the window's own pictures and lists; the rest goes to the main window.
  bool mainWindowVisible() const override { return main_->mainWindowVisible(); }
  bool settingsWindowVisible() const override { return isVisible(); }
  void setMainLabel(std::string_view label, const std::string &text) override;
  void setAccountTitles(const std::string &accountName) override;
  void setTwoLineAmount(bool twoLines) override { main_->setTwoLineAmount(twoLines); }
  void setNotesShown(bool shown) override { main_->setNotesShown(shown); }
  void setQmpTimer(bool on) override { main_->setQmpTimer(on); }
  void colorsChanged() override;
  void drawRegisterSample() override;
  void refillDateFormats() override;
  settings::PictureFit pictureFit(const std::filesystem::path &file) const override;
  settings::PictureFit setPrintSignature(const std::filesystem::path &file) override;
  void clearPrintSignature() override;
  settings::PictureFit setDisplaySignature(const std::filesystem::path &file) override {
    return main_->setDisplaySignature(file);
  }
  void clearDisplaySignature() override { main_->clearDisplaySignature(); }
  void showSignaturePreview(const std::filesystem::path &file) override;
  void setBackgroundPicture(const std::filesystem::path &file) override {
    main_->setBackgroundPicture(file);
  }
  void clearBackgroundPicture() override { main_->clearBackgroundPicture(); }
  void setCurrentPrinter(const std::string &name) override { main_->setCurrentPrinter(name); }
  void clearDialogCancelled() override { main_->clearDialogCancelled(); }
  settings::ChequeTexts chequeInProgress() const override { return main_->chequeInProgress(); }
  void setChequeInProgress(const settings::ChequeTexts &texts) override {
    main_->setChequeInProgress(texts);
  }
  void renewAmount(const std::string &amount) override { main_->renewAmount(amount); }
  void reformatCheckDate() override { main_->reformatCheckDate(); }
  void startFinancialProgram() override;
  void reloadAfterSettings() override { main_->reloadAfterSettings(); }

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
  QWidget *lineEdit(const std::string &name, int maxLength = 0);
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
  forms::SettingsWindowContext context_;
  settings::SettingsView noMain_;
  settings::SettingsView *main_ = &noMain_;
  bool firstStart_ = false;
  QString helpFolder_;
  std::function<void()> printerInfo_;
  std::function<void()> endProgram_;
  app::SystemClock systemClock_;
  const app::Clock *clock_ = &systemClock_;
  std::vector<app::PrinterInfo> installed_;

  std::map<std::string, QWidget *> controls_;
  std::map<const QObject *, std::string> names_;
  std::array<QWidget *, forms::kPageCount> pages_{};
  QTreeWidget *tree_ = nullptr;
  SettingsBanner *banner_ = nullptr;
  RegisterSample *sample_ = nullptr;
  QLabel *imgSign_ = nullptr;
  QStatusBar *statusBar_ = nullptr;
  QProgressBar *progress_ = nullptr;
  int currentPage_ = 0;
  int helpTopic_ = 201;
  bool treeHasFocus_ = false;
  bool refreshing_ = false;
};

} // namespace qm::ui
