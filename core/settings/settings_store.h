#pragma once
// The settings window's form model over the account's settings: the one copy that every
// window and subsystem binds to. It writes the settings value (AccountSettings, which core
// reads) and keeps the form's own state: enabled, visible and captions of the controls, the
// printer drop-down, the prompter, and the run state the window shares
// (savedCheque, trayMode, signatureReady, ...). A value assigned from code runs
// the control's change handler exactly as a user's change would (see onChanged in
// settings_store.cpp). What the handlers change elsewhere goes to the open account (its
// host) and to the settings window while it is open (its form view).
#include "core/app/prompter.h"
#include "core/settings/account_settings.h"
#include "core/settings/settings_form_view.h"
#include "core/settings/settings_host.h"
#include "core/settings/signature_fit.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qm::settings {

class SettingsStore : public AccountSettings {
public:
  // `currencySymbol` is the user's locale's own mark (applyCurrency reads it).
  SettingsStore(app::Prompter &prompter, std::string currencySymbol, PictureLoader loader = {});

  // The open account's session; nothing for a store that is not an open account's.
  void setHost(SettingsHost *host) { host_ = host; }
  SettingsHost *host() const { return host_; }
  // The settings window while it shows this store; nothing otherwise.
  void setFormView(SettingsFormView *form) { form_ = form; }
  SettingsFormView *formView() const { return form_; }
  bool mainWindowShown() const { return host_ != nullptr && host_->mainWindowShown(); }
  bool formShown() const { return form_ != nullptr && form_->shown(); }
  // Pictures are read as the cheque renderer reads them (set by whoever makes the store).
  void setPictureLoader(PictureLoader loader) { loadPicture_ = std::move(loader); }
  std::optional<app::Picture> loadPicture(const std::filesystem::path &file) const {
    return loadPicture_ ? loadPicture_(file) : std::nullopt;
  }
  PictureFit pictureFit(const std::filesystem::path &file) const {
    return signatureFit(loadPicture(file));
  }
  app::Prompter &prompter() const { return *prompter_; }
  // Questions of one step can go elsewhere (the command line asks the key on a terminal).
  void setPrompter(app::Prompter &prompter) { prompter_ = &prompter; }

  // Writing by control name; each change runs the control's change handler.
  void setCheck(ControlName control, int state);
  void setText(ControlName control, std::string value);
  void setIndex(ControlName control, int value);
  bool enabled(std::string_view control) const { return !disabled_.contains(control); }
  void setEnabled(std::string_view control, bool on);
  bool visible(std::string_view control) const { return !hidden_.contains(control); }
  void setVisible(std::string_view control, bool on);
  // Captions that the program changes at run time (chk2copies, Label9, optAskPr(0)).
  std::string caption(std::string_view control) const;
  void setCaption(std::string_view control, std::string text);

  // The drop-down of printers: the default one first. Selects the first entry.
  void setPrinterList(std::vector<std::string> deviceNames);
  const std::vector<std::string> &printerList() const { return printers(); }

  // Currency setup: the document word, the currency mark and names, the word language.
  void applyCurrency(bool noWarning);

  // Security page.
  void showSecurityState();
  void showIdKeyState();
  // Tells whether `typed` opens the account; the password is compared exactly.
  bool passwordMatches(std::string_view typed) const { return typed == text("txtPassword"); }

  // Settings window routines the reader shares.
  void applySignature(const std::string &path, int flag, const std::string &dataFolder);
  void applyNotesSetting(int n);
  void applyQmpSetting(int n);

  // The account's name, shown in the titles of the main and settings windows.
  void announceAccountName(const std::string &name);
  // The colours were changed: the colour buttons and the main window show them.
  void announceColors();
  void announceLabel(std::string_view label, const std::string &text);
  // The print signature is shown on the cheque and in the settings window's preview (it
  // fits), or taken away from both.
  void showPrintSignature(const app::Picture &picture);
  void clearPrintSignature();

  // Keep the main window's cheque in progress while the settings window is open.
  void storeCheck() {
    if (host_)
      savedCheque = host_->chequeInProgress();
  }
  void restoreCheck() {
    if (host_)
      host_->setChequeInProgress(savedCheque);
  }

  // Run state of the windows and the loader, not settings of the account.
  bool trayMode = false;
  // Text1, Text2, Text3, PayTo, Amount, forAcc of the main window, in this order.
  ChequeTexts savedCheque;
  bool signatureReady = false;
  std::string dollarsCaption; // lblDollars of the main window
  // Set by a load with one-run overrides (the command line's --set): each plain line, by
  // its number, as the file held it and as the writer made it right after the load. The
  // writer puts the file's own line back wherever the run changed nothing, so that an
  // override never reaches the file. Empty after any other load.
  struct LinesBeforeOverrides {
    std::vector<std::string> file;
    std::vector<std::string> loaded;
  } linesBeforeOverrides;

  void setDollarsCaption(std::string caption);

private:
  void onChanged(ControlName control);
  void onTextChanged(std::string_view control);

  app::Prompter *prompter_;
  std::string localeCurrencySymbol_;
  SettingsHost *host_ = nullptr;
  SettingsFormView *form_ = nullptr;
  PictureLoader loadPicture_;
  std::map<std::string, std::string, std::less<>> captions_;
  std::set<std::string, std::less<>> disabled_;
  std::set<std::string, std::less<>> hidden_;
};

// "1001" -> "1 0 0 1". A text whose first blank stands second or fourth gives "" (so an
// already spaced number is not spaced twice).
std::string InflateStr(std::string_view daString);

} // namespace qm::settings
