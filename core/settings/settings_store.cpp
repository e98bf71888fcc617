/*
 * Implements the settings form model. Each setter checks the control's kind and range, returns
 * early when the value is unchanged, stores the new value and then runs onChanged or
 * onTextChanged. Those handlers call the setters again, so one change can set off a chain of
 * handlers. The enabled, visible and caption state lives in three string-keyed containers: a
 * control absent from disabled_ or hidden_ is enabled or visible, and one absent from captions_
 * has an empty caption. The currency, security and signature routines change that state and pass
 * what follows from it to the host and the form view, calling each only while it is attached.
 */
#include "core/settings/settings_store.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/security/messages.h"
#include "core/settings/messages.h"
#include "core/settings/stored_paths.h"

#include <algorithm>
#include <cctype>

namespace qm::settings {
namespace {

using app::MsgIcon;

// A text that is empty, or made only of what trimBlanks removes, counts as blank.
bool isBlank(std::string_view text) {
  return app::trimBlanks(text).empty();
}

// onChanged never keeps these rows of cboDateF selected: it moves from each to the next row, or
// from row 20 back to row 19.
bool isHeadingRow(int row) {
  return row == 0 || row == 7 || row == 14 || row == 20;
}
// Only these rows enable txtBlockSpacing, and they cannot be chosen while chkPartialDate is
// ticked.
bool isBlockFormat(int row) {
  return row >= 15 && row <= 19;
}

// Enabled only while optCurr holds 1 (a custom currency).
constexpr std::string_view kCurrencyControls[] = {"txtCurrMark", "txtCurrSpl(0)", "txtCurrSpl(1)",
                                                  "chkNoAnd"};
// Shown only for a custom currency, but enabled whichever option is chosen.
constexpr std::string_view kCustomOnlyControls[] = {"chkFraSuff", "chkCurrSuff", "cboLang",
                                                    "lblLang", "chkSpellFract"};
// Disabled whenever chkPassword is clear. They are enabled only while it is ticked and the ID key
// is known.
constexpr std::string_view kPasswordControls[] = {"txtPassword", "txtPConfirm", "Label10",
                                                  "Label14"};

} // namespace

// Example: "1001" has no blank, so find gives npos and the loop builds "1 0 0 1". In "£5" the two
// bytes of "£" stay together, giving "£ 5".
std::string InflateStr(std::string_view daString) {
  const auto blank = daString.find(' ');
  if (blank == 1 || blank == 3)
    return {};
  std::string out;
  for (const char c : daString) {
    // A blank between characters, never inside one (a UTF-8 continuation byte).
    if (!out.empty() && (static_cast<unsigned char>(c) & 0xC0) != 0x80)
      out += ' ';
    out += c;
  }
  // Blanks the input had at its ends are dropped, so " 7" gives "7". A text of blanks alone gives
  // "".
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

SettingsStore::SettingsStore(app::Prompter &prompter, std::string currencySymbol,
                             PictureLoader loader)
    : prompter_(&prompter), localeCurrencySymbol_(std::move(currencySymbol)),
      loadPicture_(std::move(loader)) {
  // captions_ starts with this caption. caption() returns it until setCaption replaces it.
  captions_["chk2copies"] = "Print a carbon copy of each check";
  // Greyed while their option is clear (optAskPr, chkRun).
  for (auto control : {"cboPrinters", "lblPrinter1", "Command1", "cmdRunNow", "txtRun"})
    disabled_.insert(control);
  // This runs first so that the next line reads the internationalStyle it set. Passing true means
  // no message is shown while the store is built. The next line then replaces the dollars caption
  // that applyCurrency set.
  applyCurrency(true);
  setDollarsCaption(internationalStyle == 1 ? "Pounds" : "Dollars");
  showSecurityState();
}

// Returns an empty string for a control that has never had a caption set, not its caption in the
// window.
std::string SettingsStore::caption(std::string_view control) const {
  const auto it = captions_.find(control);
  return it == captions_.end() ? std::string() : it->second;
}

void SettingsStore::setCaption(std::string_view control, std::string text) {
  captions_[std::string(control)] = std::move(text);
}

// Inserting or erasing the same name twice changes nothing, so repeated calls are harmless.
void SettingsStore::setEnabled(std::string_view control, bool on) {
  if (on)
    disabled_.erase(std::string(control));
  else
    disabled_.insert(std::string(control));
}

void SettingsStore::setVisible(std::string_view control, bool on) {
  if (on)
    hidden_.erase(std::string(control));
  else
    hidden_.insert(std::string(control));
}

// Unknown controls, controls that are not checks, and states outside 0..2 are ignored without a
// message. Returning when the state is unchanged stops handlers that set each other, such as
// chk2Lines and chkNoFrac, from running again and again.
void SettingsStore::setCheck(ControlName name, int state) {
  const std::string_view control = name;
  const auto *controlSpec = findControl(control);
  if (controlSpec == nullptr || controlSpec->kind != ControlKind::Check || state < 0 || state > 2)
    return;
  if (check(name) == state)
    return;
  assign(control, state);
  onChanged(name);
}

void SettingsStore::setIndex(ControlName name, int value) {
  const std::string_view control = name;
  const auto *controlSpec = findControl(control);
  if (controlSpec == nullptr ||
      (controlSpec->kind != ControlKind::Option && controlSpec->kind != ControlKind::List))
    return;
  // A list index outside the list is refused, as the list itself refuses it.
  const int size = control == "cboPrinters" ? static_cast<int>(printers().size())
                   : control == "cboDateF"  ? 22
                   : control == "optCurr"   ? 2
                                            : 3;
  if (value < -1 || value >= size)
    return;
  if (index(name) == value)
    return;
  assign(control, value);
  onChanged(name);
}

void SettingsStore::setText(ControlName name, std::string value) {
  const std::string_view control = name;
  // A printer is chosen by its device name through setIndex. A name that is not in the list is
  // ignored, and no text is stored.
  if (control == "cboPrinters") {
    const auto it = std::find(printers().begin(), printers().end(), value);
    if (it != printers().end())
      setIndex(name, static_cast<int>(it - printers().begin()));
    return;
  }
  const auto *controlSpec = findControl(control);
  if (controlSpec == nullptr || controlSpec->kind != ControlKind::Text)
    return;
  if (text(name) == value)
    return;
  assignText(control, std::move(value));
  onTextChanged(control);
}

void SettingsStore::setPrinterList(std::vector<std::string> deviceNames) {
  assignPrinters(std::move(deviceNames));
}

// The caption is stored before the host's lblDollars is told, so both show the same text.
void SettingsStore::setDollarsCaption(std::string caption) {
  dollarsCaption = std::move(caption);
  announceLabel("lblDollars", dollarsCaption);
}

// The change handlers of the settings window and its security page.
void SettingsStore::onChanged(ControlName name) {
  const std::string_view control = name;
  const int value = index(name);
  if (control == "chkSecurity") {
    showSecurityState();
  } else if (control == "chkPassword") {
    // Clearing chkPassword empties both password boxes.
    if (value == 0) {
      setText("txtPassword", "");
      setText("txtPConfirm", "");
    }
    // When no ID key is known, ticking shows a message and then unticks the box. The untick runs
    // this handler again with value 0, which empties the boxes and shows the security state.
    if (value == 1 && !idKeyKnown) {
      prompter_->message({std::string(security::msg::kIdKeyNotFound) +
                              std::string(app::msg::kCrLf) +
                              std::string(security::msg::kCreateKeyFirst),
                          std::string(app::msg::kAppTitleSpaced), MsgIcon::Exclamation});
      setCheck("chkPassword", 0);
    } else {
      showSecurityState();
    }
  } else if (control == "chk2Lines") {
    // chk2Lines and chkNoFrac exclude each other. chkNoFrac is enabled again only when optCurr is
    // 0, because a custom currency keeps it disabled.
    if (value == 1) {
      setCheck("chkNoFrac", 0);
      setEnabled("chkNoFrac", false);
    } else if (index("optCurr") == 0) {
      setEnabled("chkNoFrac", true);
    }
  } else if (control == "chkNoFrac") {
    if (value == 1)
      setCheck("chk2Lines", 0);
  } else if (control == "optCurr") {
    const bool custom = value == 1;
    // Choosing option 0 reloads the locale's currency with no message.
    if (value == 0)
      applyCurrency(true);
    for (auto name : kCurrencyControls)
      setEnabled(name, custom);
    for (auto name : kCustomOnlyControls) {
      setVisible(name, custom);
      setEnabled(name, true);
    }
    setEnabled("chkNoFrac", !custom);
  } else if (control == "cboLang") {
    wordLanguage = value;
  } else if (control == "chkLZero") {
    if (form_)
      form_->refillDateFormats();
  } else if (control == "cboDateF") {
    int row = value;
    // Example: choosing row 7 selects row 8. The nested setIndex runs this handler again for the
    // new row, which stores dateFormatIndex, so this run returns without storing anything.
    if (isHeadingRow(row)) {
      setIndex("cboDateF", row == 20 ? 19 : row + 1);
      return;
    }
    if (isBlockFormat(row) && ticked("chkPartialDate")) {
      prompter_->message({std::string(msg::kBlockFormatWithPartial),
                          std::string(app::msg::kAppTitle), MsgIcon::Information});
      // Row 3 is neither a heading nor a block format, so the second run of the handler stores it.
      setIndex("cboDateF", 3);
      return;
    }
    dateFormatIndex = row;
    setEnabled("txtBlockSpacing", isBlockFormat(row));
  } else if (control == "chkPartialDate") {
    // The check is made against the stored dateFormatIndex, not against the list's current index.
    if (value == 1 && isBlockFormat(dateFormatIndex)) {
      prompter_->message({std::string(msg::kPartialWithBlockFormat),
                          std::string(app::msg::kAppTitle), MsgIcon::Information});
      setCheck("chkPartialDate", 0);
    } else if (value == 1) {
      setVisible("chkPartialYear", true);
    } else {
      setVisible("chkPartialYear", false);
      setCheck("chkPartialYear", 0);
    }
  } else if (control == "Check9") {
    applyNotesSetting(value);
  } else if (control == "Check17") {
    applyQmpSetting(value);
  } else if (control == "Check10") {
    // The colour button is shown only while Check10 is clear.
    setVisible("cmdBColour", value == 0);
    if (form_)
      form_->drawRegisterSample();
  } else if (control == "Check7") {
    if (form_)
      form_->drawRegisterSample();
  } else if (control == "Check15") {
    // Text13 and Command8 are flipped from Text13's current state, not set from the check's value.
    const bool enable = !enabled("Text13");
    setEnabled("Text13", enable);
    setEnabled("Command8", enable);
  } else if (control == "chkRun") {
    for (auto name : {"Command1", "cmdRunNow", "txtRun"})
      setEnabled(name, value == 1);
  } else if (control == "optAskPr") {
    // The printer list is enabled only for option 2.
    setEnabled("cboPrinters", value == 2);
    setEnabled("lblPrinter1", value == 2);
  } else if (control == "Check8") {
    const auto file = signatureFile(text("Text10"), dataFolder);
    // This only warns. Check8 stays ticked even when the picture is too large.
    if (value == 1 && app::fileExists(file) && pictureFit(file) == PictureFit::TooLarge)
      prompter_->message({std::string(msg::kDisplaySignatureChanged) +
                              std::string(app::msg::kCrLf) + std::string(msg::kPickSmallerImage),
                          std::string(app::msg::kAppTitle), MsgIcon::Exclamation});
  } else if (control == "Check5") {
    // While Check5 is hidden, a change to it does nothing else.
    if (visible("Check5"))
      applySignature(text("Text10"), value, dataFolder);
  }
}

void SettingsStore::onTextChanged(std::string_view control) {
  // Once a key is typed while no key is known, cmdIDSet is enabled. Emptying the box again does
  // not disable it here.
  if (control == "txtIDKey" && !idKeyKnown && !isBlank(text("txtIDKey")))
    setEnabled("cmdIDSet", true);
}

void SettingsStore::applyCurrency(bool noWarning) {
  // Appending a NUL makes the mark the locale symbol up to its first NUL character.
  currencyMark = app::beforeNul(localeCurrencySymbol_ + '\0');
  const int option = index("optCurr");
  // With noWarning false, a locale mark other than "$" or "£" becomes "$" and a message is shown.
  if (option == 0 && currencyMark != "$" && currencyMark != "£" && !noWarning) {
    currencyMark = "$";
    const std::string br(app::msg::kCrLf);
    prompter_->message({std::string(msg::kCurrencyNotSupported) + br +
                            std::string(msg::kCurrencyGoToLocale) + br +
                            std::string(msg::kCurrencyEnterDetails) + br +
                            std::string(msg::kCurrencyDefaultDollar),
                        std::string(app::msg::kAppTitleSpaced), MsgIcon::Information});
  }
  if (currencyMark.empty())
    currencyMark = text("txtCurrMark");
  // Ticking chkCurrSuff drops the plural "s" from the dollars caption.
  const std::string suffix = ticked("chkCurrSuff") ? "" : "s";
  if (option == 1) {
    internationalStyle = 1;
    documentWord = "Cheque";
    currencyMark = text("txtCurrMark");
    setDollarsCaption(text("txtCurrSpl(0)") + suffix);
    wordLanguage = index("cboLang");
  } else if (option == 0) {
    // Example: option 0 with a mark of "€" and noWarning true takes the pound branch. It sets
    // internationalStyle to 1 and the word to "Cheque", and the boxes get "£", "Pound" and
    // "pence". Any option other than 0 or 1 leaves the style and the word as they were but still
    // refreshes the captions below.
    const bool dollar = currencyMark == "$";
    internationalStyle = dollar ? 0 : 1;
    documentWord = dollar ? "Check" : "Cheque";
    setText("txtCurrMark", dollar ? "$" : "£");
    setText("txtCurrSpl(0)", dollar ? "Dollar" : "Pound");
    setText("txtCurrSpl(1)", dollar ? "cent" : "pence");
    wordLanguage = 0;
  }
  // For example, "Cheque" gives the caption "Next cheque#". The names below are lower-cased from
  // the boxes, so "Dollar" gives "dollar".
  setCaption("Label9", "Next " + app::lowerAscii(documentWord) + "#");
  setDollarsCaption(text("txtCurrSpl(0)") + suffix);
  announceLabel("lblCurrMark", text("txtCurrMark"));
  currencyName = app::lowerAscii(text("txtCurrSpl(0)"));
  fractionName = app::lowerAscii(text("txtCurrSpl(1)"));
}

void SettingsStore::showSecurityState() {
  // Frame4 is shown for any non-zero state, including 2.
  setVisible("Frame4", check("chkSecurity") != 0);
  setEnabled("chkPassword", ticked("chkSecurity"));
  showIdKeyState();
}

void SettingsStore::showIdKeyState() {
  // A known key is shown locked (read-only, dark green): the window reads idKeyKnown.
  setEnabled("cmdIDSet", !idKeyKnown);
  setCaption("Label21", std::string(idKeyKnown ? security::msg::kWriteDownKey
                                               : security::msg::kEnterUniqueKey));
  // When chkPassword is ticked but no key is known, the password controls and labels are left as
  // they are.
  if (!ticked("chkPassword")) {
    for (auto name : kPasswordControls)
      setEnabled(name, false);
    setVisible("Label27", true);
    setVisible("Label28", true);
  } else if (idKeyKnown) {
    for (auto name : kPasswordControls)
      setEnabled(name, true);
    setVisible("Label27", false);
    setVisible("Label28", false);
  }
}

void SettingsStore::applySignature(const std::string &path, int flag, const std::string &folder) {
  // signatureReady is cleared first, so it stays false on every path except the one where the
  // picture fits. Text10 and Check5 are stored through assign, so Check5's handler, which calls
  // this routine, does not run again.
  signatureReady = false;
  assignText("Text10", path);
  if (flag == 1) {
    assign("Check5", 1);
    for (auto name : {"Command3", "Text10", "Check8"})
      setEnabled(name, true);
    setVisible("Label2", true);
    const auto file = signatureFile(path, folder);
    // A missing file leaves the signature controls enabled so that another path can be entered.
    if (!app::fileExists(file)) {
      clearPrintSignature();
      prompter_->message({std::string(msg::kSignatureNotFound), std::string(app::msg::kAppTitle),
                          MsgIcon::Exclamation});
      return;
    }
    if (const auto picture = loadPicture(file); signatureFit(picture) == PictureFit::Fits) {
      showPrintSignature(*picture);
      signatureReady = true;
      for (auto name : {"Frame3", "imgSign", "Label24"})
        setVisible(name, true);
      return;
    }
    for (auto name : {"Label24", "Frame3", "imgSign"})
      setVisible(name, false);
    clearPrintSignature();
    prompter_->message({std::string(msg::kSignatureTooLarge), std::string(app::msg::kAppTitle),
                        MsgIcon::Exclamation});
    return;
  }
  // Any flag other than 1 turns the signature off. Check8 is cleared through setCheck, so its
  // handler runs with value 0 and shows no message.
  assign("Check5", 0);
  setEnabled("Command3", false);
  setEnabled("Text10", false);
  for (auto name : {"Label2", "Label24", "Frame3", "imgSign"})
    setVisible(name, false);
  setCheck("Check8", 0);
  setEnabled("Check8", false);
  clearPrintSignature();
}

// Each announcement goes only to the targets that are attached. announceLabel reaches the host
// only.
void SettingsStore::announceAccountName(const std::string &name) {
  if (host_)
    host_->accountNamed(name);
  if (form_)
    form_->accountNamed(name);
}

void SettingsStore::announceColors() {
  if (host_)
    host_->colorsChanged();
  if (form_)
    form_->colorsChanged();
}

void SettingsStore::announceLabel(std::string_view label, const std::string &text) {
  if (host_)
    host_->showLabel(label, text);
}

void SettingsStore::showPrintSignature(const app::Picture &picture) {
  if (host_)
    host_->setPrintSignature(picture);
  if (form_)
    form_->showSignaturePreview(picture.file);
}

void SettingsStore::clearPrintSignature() {
  if (host_)
    host_->clearPrintSignature();
  if (form_)
    form_->clearSignaturePreview();
}

void SettingsStore::applyNotesSetting(int n) {
  // assign is used instead of setCheck, so Check9's handler, which calls this routine, does not
  // run again. Any n other than 1 counts as off.
  assign("Check9", n == 1 ? 1 : 0);
  setEnabled("chkRAdInfo", n == 1);
  setEnabled("chkAskQMPNotes", n == 1);
  if (host_)
    host_->setNotesShown(n == 1);
}

void SettingsStore::applyQmpSetting(int n) {
  // As with Check9, assign keeps Check17's handler from running again. Any n other than 1 hides
  // these controls and stops the host's watch.
  assign("Check17", n == 1 ? 1 : 0);
  for (auto name : {"Check20", "Frame2", "cbAddQPayee", "chkAskQMPNotes"})
    setVisible(name, n == 1);
  if (host_)
    host_->setQmpWatch(n == 1);
}

} // namespace qm::settings
