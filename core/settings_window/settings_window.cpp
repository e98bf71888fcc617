/*
 * Runs the settings window's OK and Cancel and the handlers of its single controls, all through
 * the settings store. verifyData checks the fields in a fixed order: template file, account name,
 * background and signature boxes, then security. Each refusal returns the page and the control to
 * go back to. Only after every check passes does it write the settings file and the extras file's
 * date indicator. It then reloads the account's settings into the store. Cancel only reloads, so
 * edits made in the window are dropped.
 */
#include "core/settings_window/settings_window.h"

#include "core/app/account_context.h"
#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/layout/date_indicator.h"
#include "core/qmp/messages.h"
#include "core/qmp/printer_check.h"
#include "core/settings/messages.h"
#include "core/settings/settings_file.h"
#include "core/settings/stored_paths.h"
#include "core/settings_window/security_page.h"
#include "core/settings_window/settings_pages.h"

namespace qm::settings_window {

using namespace settings; // the form edits the account's settings
namespace {

using app::MsgIcon;

const std::string kBr(app::msg::kCrLf);

bool isBlank(std::string_view text) {
  return app::trimBlanks(text).empty();
}

// Shows a message through the store's prompter.
void tell(SettingsStore &store, std::string text, std::string_view title, MsgIcon icon) {
  store.prompter().message({std::move(text), std::string(title), icon});
}

// The size message of a signature picture; a picture that cannot be read at all says so.
std::string sizeMessage(std::string_view sizeText, PictureFit fit) {
  std::string text(sizeText);
  // A picture that is only too large gets the size text alone. An unreadable one gets a second
  // line saying so.
  if (fit == PictureFit::Unreadable)
    text += kBr + std::string(msg::kPictureUnreadable);
  return text;
}

LoadRequest reloadRequest(const SettingsWindowContext &context) {
  // The reload after OK or Cancel asks for no password, skips the message and reuses the window's
  // registry.
  LoadRequest request;
  request.dataFolder = context.dataFolder;
  request.dataFile = context.settingsFile;
  request.askPassword = false;
  request.skipMsg = true;
  request.registry = context.registry;
  return request;
}

void reportVerifyError(SettingsStore &store, const std::string &description,
                       const SettingsWindowContext &context) {
  // The error is followed by the file properties note, the read-only note and the settings file's
  // name, each on its own line.
  app::reportError(store.prompter(),
                   description + kBr + std::string(msg::kCheckProperties) + kBr +
                       std::string(msg::kReadOnlyUnchecked) + kBr + context.settingsFile,
                   msg::kVerifyDataProcedure);
}

// Before the account reads its settings again, so that the cheque drawn then has the box's
// choice. An account whose box stays clear is given no extras file for it.
bool saveDateIndicatorBox(const SettingsWindowContext &context, std::string *error) {
  const auto file = extrasFileOf(context);
  // An account without an extras file has nothing to write, which counts as success.
  if (!file)
    return true;
  // The stored indicator is loaded first so that only its on flag changes and the rest of it is
  // written back as it was.
  auto indicator = layout::loadDateIndicator(*file);
  indicator.on = context.dateIndicator;
  return layout::saveDateIndicator(*file, indicator, error);
}

} // namespace

std::optional<std::filesystem::path> extrasFileOf(const SettingsWindowContext &context) {
  // An empty extras name means the account has no extras file.
  if (context.extrasFile.empty())
    return std::nullopt;
  return context.dataFolder / context.extrasFile;
}

bool dateIndicatorStored(const SettingsWindowContext &context) {
  const auto file = extrasFileOf(context);
  // A missing extras file reads as off.
  return file && layout::loadDateIndicator(*file).on;
}

OkResult verifyData(SettingsStore &store, const SettingsWindowContext &context) {
  const std::string folder = context.dataFolder.string();
  // The template of new accounts is never written from here.
  if (context.settingsFile == app::AccountFiles::forNumber(0).settings) {
    reportVerifyError(store, std::string(msg::kTemplateNeverWritten), context);
    return {OkOutcome::Failed, 0, {}};
  }
  const std::string name = store.text("AccountName");
  // A name that is blank or holds "?" is refused, and the window goes back to page 1 with
  // AccountName focused.
  if (isBlank(name) || name.find('?') != std::string::npos) {
    tell(store, std::string(msg::kEnterAccountName), msg::kSettingsTitle, MsgIcon::Information);
    store.setText("AccountName", std::string(msg::kRefusedAccountName));
    // The box is otherwise read-only; without it the account could never be saved again.
    store.setEnabled("AccountName", true);
    return {OkOutcome::Refused, 1, "AccountName"};
  }
  auto *host = store.host();
  // Pictures whose boxes are clear are removed from the host before any check can refuse.
  if (host && !store.ticked("Check15"))
    host->clearBackgroundPicture();
  if (host && !store.ticked("Check8"))
    host->clearDisplaySignature();

  // Text10 is put in its stored form once; the messages show that form and the file is looked up
  // from it.
  const std::string signature = fullStoredName(store.text("Text10"), folder);
  const auto signaturePicture = signatureFile(signature, context.dataFolder);
  // One existence test serves both the print box (Check5) and the display box (Check8).
  const bool signatureThere = app::fileExists(signaturePicture);
  // The print signature is checked first. Its refusals go to page 9 with Text10 focused.
  if (store.ticked("Check5")) {
    if (!signatureThere) {
      tell(store,
           std::string(msg::kSignatureFile) + kBr + signature + "      " + kBr +
               std::string(msg::kSignatureFileMissing),
           app::msg::kAppTitle, MsgIcon::Exclamation);
      store.signatureReady = false;
      return {OkOutcome::Refused, 9, "Text10"};
    }
    // Both TooLarge and Unreadable refuse, and the preview is hidden.
    if (const auto fit = store.pictureFit(signaturePicture); fit != PictureFit::Fits) {
      store.setVisible("Frame3", false);
      store.setVisible("imgSign", false);
      tell(store, sizeMessage(msg::kSignatureTooLarge, fit), app::msg::kAppTitle,
           MsgIcon::Exclamation);
      return {OkOutcome::Refused, 9, "Text10"};
    }
  }
  // The display signature's refusals go to page 5 with Check8 focused.
  if (store.ticked("Check8")) {
    if (!signatureThere) {
      tell(store,
           std::string(msg::kDisplaySignatureFile) + kBr + signature + "      " + kBr +
               std::string(msg::kDisplaySignatureFileMissing),
           app::msg::kAppTitle, MsgIcon::Exclamation);
      store.signatureReady = false;
      return {OkOutcome::Refused, 5, "Check8"};
    }
    if (const auto fit = store.pictureFit(signaturePicture); fit != PictureFit::Fits) {
      if (host)
        host->clearDisplaySignature();
      tell(store, sizeMessage(msg::kDisplaySignatureTooLarge, fit), app::msg::kAppTitleSpaced,
           MsgIcon::Exclamation);
      return {OkOutcome::Refused, 5, "Check8"};
    }
    // The host shows the signature only after it has been found and fits.
    if (host)
      host->setDisplaySignature(signaturePicture);
  }
  if (!securityChecksPass(store))
    return {OkOutcome::Refused, kSecurityPage, store.idKeyKnown ? "txtPassword" : "txtIDKey"};

  std::string error;
  // A failed settings write stops before the extras file, and either failure fills the same error
  // text.
  if (!saveData(store, context.dataFolder, context.settingsFile, &error) ||
      !saveDateIndicatorBox(context, &error)) {
    reportVerifyError(store, error, context);
    return {OkOutcome::Failed, 0, {}};
  }
  // After saving, the host reloads first and pending events are handled. The store is then filled
  // again from the file just written.
  if (host)
    host->reloadAfterSettings();
  store.prompter().processEvents();
  loadData(store, reloadRequest(context));
  // The cheque is restored only when the main window is shown.
  if (store.mainWindowShown())
    store.restoreCheck();
  store.setCaption("cmdOK", "O&K");
  return {OkOutcome::Saved, 0, {}};
}

void cancelSettings(SettingsStore &store, const SettingsWindowContext &context) {
  // Reading the file again drops every edit. The archive tick and date indicator are not written
  // here.
  loadData(store, reloadRequest(context));
  if (store.mainWindowShown())
    store.restoreCheck();
}

bool currencyMarkLeft(SettingsStore &store) {
  // A blank mark is refused and replaced with "$". False tells the caller the box was refilled.
  if (!isBlank(store.text("txtCurrMark")))
    return true;
  tell(store, std::string(msg::kEnterCurrencyMark), app::msg::kAppTitle, MsgIcon::Information);
  store.setText("txtCurrMark", "$");
  return false;
}

bool currencyNameLeft(SettingsStore &store, ControlName control) {
  const std::string name = store.text(control);
  // A blank name or one holding "?" is refused. The "?" put back keeps it refused until the user
  // types a name.
  if (!isBlank(name) && name.find('?') == std::string::npos)
    return true;
  tell(store, std::string(msg::kEnterCurrencyName), app::msg::kAppTitle, MsgIcon::Information);
  store.setText(control, "?");
  return false;
}

void backgroundImageLeft(SettingsStore &store) {
  const std::string path = fullStoredName(store.text("Text13"), store.dataFolder);
  // Only warns; the box keeps what was typed.
  if (!app::fileExists(resolveStoredName(path, store.dataFolder)))
    tell(store, app::msg::fileDoesNotExist(path), app::msg::kFileErrorTitle, MsgIcon::Exclamation);
}

void signatureFileLeft(SettingsStore &store) {
  store.setVisible("lblTip", false);
  // Checks the file in order: existence, then fit. A failure sets Label2 and hides the preview
  // frame and picture.
  const auto file = signatureFile(store.text("Text10"), store.dataFolder);
  const auto show = [&store](bool on) {
    store.setVisible("Frame3", on);
    store.setVisible("imgSign", on);
  };
  if (!app::fileExists(file)) {
    store.setCaption("Label2", std::string(msg::kFileNotFound));
    show(false);
    return;
  }
  if (const auto fit = store.pictureFit(file); fit != PictureFit::Fits) {
    store.setCaption("Label2", fit == PictureFit::Unreadable ? std::string(msg::kPictureUnreadable)
                                                             : std::string(msg::kImageTooLarge));
    show(false);
    return;
  }
  // The picture is drawn only when the store has a form view, but the frame is shown either way.
  if (auto *form = store.formView())
    form->showSignaturePreview(file);
  show(true);
}

void fileportLeft(SettingsStore &store) {
  if (!qmp::fileportLooksComplete(store.text("txtFileport")))
    tell(store, std::string(qmp::msg::kInvalidFileport), app::msg::kAppTitle, MsgIcon::Exclamation);
}

void toggleFileportBox(SettingsStore &store) {
  // The three controls take the opposite of txtFileport's current visibility, so each call flips
  // them.
  const bool show = !store.visible("txtFileport");
  for (auto name : {"lblQMPFile", "txtFileport", "Command4"})
    store.setVisible(name, show);
}

void qmpMemoOptionTicked(SettingsStore &store) {
  // The message is shown only while the form is shown and the box is ticked.
  if (store.ticked("chkQMPAddress") && store.formShown())
    tell(store, std::string(qmp::msg::kMemosDisabled), app::msg::kAppTitle, MsgIcon::Information);
}

bool acceptChosenFile(SettingsStore &store, ControlName control, const std::string &chosen) {
  // An empty choice returns false with no message.
  if (chosen.empty())
    return false;
  if (!app::fileExists(chosen)) {
    tell(store, app::msg::fileDoesNotExist(chosen), app::msg::kFileErrorTitle,
         MsgIcon::Exclamation);
    return false;
  }
  // The chosen full path is stored as it is; its separators keep fullStoredName from adding the
  // data folder later.
  store.setText(control, chosen);
  return true;
}

bool acceptChosenSignature(SettingsStore &store, const std::string &chosen) {
  // Label2 is cleared before any check, so an old message does not stay.
  store.setCaption("Label2", "");
  if (chosen.empty())
    return false;
  if (!app::fileExists(chosen)) {
    tell(store, app::msg::fileDoesNotExist(chosen), app::msg::kFileErrorTitle,
         MsgIcon::Exclamation);
    return false;
  }
  const auto picture = store.loadPicture(chosen);
  // An unloadable file gives Unreadable. Reaching the next line with Fits means the picture holds
  // a value.
  if (const auto fit = signatureFit(picture); fit != PictureFit::Fits) {
    tell(store, sizeMessage(msg::kSignatureTooLarge, fit), app::msg::kAppTitle,
         MsgIcon::Exclamation);
    return false;
  }
  store.showPrintSignature(*picture);
  for (auto name : {"Frame3", "imgSign", "Label24"})
    store.setVisible(name, true);
  // Text10 gets the chosen path only after the picture passed.
  store.setText("Text10", chosen);
  return true;
}

void startFinancialProgram(SettingsStore &store, app::Shell &shell, bool start) {
  const bool ticked = store.ticked("chkRun");
  // The program's controls are enabled or disabled with the tick, even when nothing is started.
  for (auto name : {"Command1", "cmdRunNow", "txtRun"})
    store.setEnabled(name, ticked);
  // A start needs the tick, a start request and a program name.
  if (!ticked || !start || isBlank(store.text("txtRun")))
    return;
  const auto program =
      resolveStoredName(fullStoredName(store.text("txtRun"), store.dataFolder), store.dataFolder);
  // A program already running is not started again.
  if (shell.isProgramRunning(program))
    return;
  // The program runs in its own folder.
  if (!shell.startProgram(program, program.parent_path(), true))
    app::reportError(store.prompter(),
                     std::string(msg::kCannotStartProgram) + program.string() + kBr +
                         std::string(msg::kProgramNotFound),
                     msg::kRunAppProcedure);
}

void fillPrinterList(SettingsStore &store, const std::vector<app::PrinterInfo> &printers) {
  std::vector<std::string> names;
  for (const auto &printer : printers) {
    // The text-only printer is left out of the list.
    if (printer.deviceName == msg::kTextOnlyPrinter)
      continue;
    if (printer.isDefault) {
      // The default printer goes to the front and names the first option button. If there are
      // several defaults, the last one seen ends up first.
      names.insert(names.begin(), printer.deviceName);
      store.setCaption("optAskPr(0)", std::string(msg::kUseDefaultPrinter) + printer.deviceName);
    } else {
      names.push_back(printer.deviceName);
    }
  }
  // The store receives the printer list in this order.
  store.setPrinterList(std::move(names));
}

} // namespace qm::settings_window
