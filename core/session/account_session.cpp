/*
 * Holds one open account and the cheque being filled in for it. It joins the settings store,
 * register, balance, payee lists, layout and printing for the window. open() reads the shared
 * settings, locks the account's register file and loads its settings. Only then does it adopt the
 * account and let openFiles() rebuild the register, balance, lists and layout. Shared state lives
 * in entry_ (the cheque), store_, layout_ and a lazily built printing_ object that is reset
 * whenever its inputs change. Listeners hear of every change through the changed, registerChanged,
 * faceChanged, layoutChanged and dropDownChanged calls.
 */
#include "core/session/account_session.h"

#include "core/app/account_lock.h"
#include "core/app/accounts_file.h"
#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/cheque/booking_journal.h"
#include "core/cheque/layout_cheque_printing.h"
#include "core/cheque/messages.h"
#include "core/cheque/notes_file.h"
#include "core/layout/account_layout.h"
#include "core/layout/cheque_renderer.h"
#include "core/layout/messages.h"
#include "core/payees/payee_record.h"
#include "core/register/register_settings.h"
#include "core/security/registry_file.h"
#include "core/session/qmp_capture.h"
#include "core/settings/id_key_settings.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_lines.h"
#include "core/settings/shared_settings.h"
#include "core/settings/text_options.h"
#include "core/settings_window/settings_window.h"

namespace qm::session {
namespace fs = std::filesystem;
using app::MsgIcon;

// store_ is built from services_ after the move, so services_ must be declared before store_.
AccountSession::AccountSession(SessionServices services)
    : services_(std::move(services)), store_(*services_.prompter, services_.locale.currencySymbol) {
  account_.dataFolder = services_.dataFolder;
  store_.dataFolder = services_.dataFolder.string();
  // The store calls back into this session as its host; the destructor clears that link so no call
  // reaches a destroyed session.
  store_.setHost(this);
  store_.setPictureLoader(services_.loadPicture);
  layout_.setDefaultFonts();
}

AccountSession::~AccountSession() {
  store_.setHost(nullptr);
}

void AccountSession::changed() {
  for (auto *listener : listeners_)
    listener->entryChanged();
}

void AccountSession::registerChanged() {
  for (auto *listener : listeners_)
    listener->registerChanged();
}

void AccountSession::faceChanged() {
  for (auto *listener : listeners_)
    listener->faceChanged();
}

void AccountSession::changeFace(const std::function<void(MainFace &)> &change) {
  // The change is applied to a copy, so listeners hear faceChanged only when something really
  // differs.
  MainFace face = face_;
  change(face);
  if (face == face_)
    return;
  face_ = std::move(face);
  faceChanged();
}

// ---------------------------------------------------------------- start-up

bool AccountSession::checkDataFolder() {
  const std::string br(app::msg::kCrLf);
  // Shows the message and returns false, so each failed check can return its result directly.
  auto tell = [&](std::string text) {
    prompter().message({std::move(text), std::string(app::msg::kAppTitle), MsgIcon::Exclamation});
    return false;
  };
  store_.documentWord = "Check";
  if (!app::fileExists(account_.pathOf("Default.dat")))
    return tell(std::string(app::msg::kCrucialFileMissing) + br +
                std::string(app::msg::kReinstallProgram));
  // Either setup file still being in the data folder stops the start.
  if (app::fileExists(account_.pathOf("setup.exe")) || app::fileExists(account_.pathOf("setup")))
    return tell(std::string(app::msg::kRunSetupFirst));
  return true;
}

app::PrinterList &AccountSession::printers() {
  // The printer list is asked for once, on first use, and then cached.
  if (!printers_)
    printers_ = services_.printers();
  return *printers_;
}

void AccountSession::listPrintersWhenNeeded() {
  // Only a source is handed over, so printers are listed when the store first needs their names.
  // Without a printer service the list is empty.
  store_.setPrinterSource([this] {
    return services_.printers ? app::printerNamesDefaultFirst(printers().printers())
                              : std::vector<std::string>{};
  });
}

bool AccountSession::prepareFirstAccount() {
  const std::string br(app::msg::kCrLf);
  // Keeps the year's last two digits, zero-padded: a year ending in 7 gives "07".
  const auto year = services_.clock->today().year % 100;
  entry_.face.partialYear = (year < 10 ? "0" : "") + std::to_string(year);
  entry_.dateFields.text4 = entry_.face.partialYear;
  cheque::setCheckDateToday(entry_, dateContext(), prompter());
  changed();
  // Every printing system lists "Print to PDF" at least; asking for the list here would load
  // the printing system before the window is shown.
  if (!services_.printers) {
    prompter().message(
        {std::string(app::msg::kPrinterNotFound) + br + std::string(app::msg::kInstallPrinter),
         std::string(app::msg::kAppTitle), MsgIcon::Critical});
    return false;
  }
  if (!app::fileExists(account_.pathOf(account_.files.settings))) {
    prompter().message({std::string(app::msg::kFilePrefix) + account_.files.settings +
                            std::string(app::msg::kAccountFileMissing),
                        std::string(app::msg::kAppTitle), MsgIcon::Exclamation});
    return false;
  }
  // The words are made anew once the account's currency is known.
  setAmount("0.01");
  prompter().processEvents();
  setAmount("0.00");
  refillCombo();
  faceChanged();
  // Offers any capture that is waiting, now that the cheque's fields are set up.
  askAboutWaitingCapture(*this);
  return true;
}

bool AccountSession::passwordGate() {
  // runLogin is reached only for a locked account.
  return !settings::accountLocked(store_) || settings::runLogin(store_, account_.name);
}

void AccountSession::loadBalanceAndNotes() {
  const auto options = reg::balanceOptionsFrom(store_, services_.locale);
  // Without an open account there is no balance, and only the notes are loaded.
  if (balance_)
    balance_->loadBalance(options, prompter());
  loadAddInfo();
  if (store_.asksForBalance() && balance_)
    balance_->showBalance(options, prompter());
}

// ---------------------------------------------------------------- accounts

OpenOutcome AccountSession::open(const std::string &selectedText) {
  const auto entries = app::readAccountsFile(account_.pathOf(app::kAccountsFileName));
  const auto number = app::accountNumberFor(entries, selectedText);
  // An unknown account name changes nothing.
  if (!number)
    return OpenOutcome::NotOpened;
  // Unsaved layout edits are settled before openFiles replaces layout_ with the new account's.
  settleEditedLayout();
  const auto files = app::AccountFiles::forNumber(*number);
  prompter().processEvents();

  security::RegistryFile registry(services_.registryFile);
  // The key may have been saved since the last account was opened (in the settings of an
  // account just added), and printer.set changed: every opening reads them anew.
  settings::readSharedSettings(store_, registry, account_.dataFolder);
  // The lock stays local until loading succeeds. On a fatal or refused load it is released, and
  // the open account keeps its own lock.
  std::optional<io::FileLock> lock;
  if (!lockForOpening(files, selectedText, lock))
    return OpenOutcome::NotOpened;
  // A booking interrupted earlier is completed before the settings and register are read.
  cheque::completeCutOffBooking(account_.pathOf(files.registerFile), prompter());
  settings::LoadRequest request;
  request.dataFolder = account_.dataFolder;
  request.dataFile = files.settings;
  request.askPassword = true;
  request.title = app::trimBlanks(selectedText);
  // Messages are shown only on the first start.
  request.skipMsg = !firstStart_;
  request.registry = &registry;
  const auto outcome = settings::loadData(store_, request);
  if (outcome == settings::LoadOutcome::Fatal)
    return OpenOutcome::Fatal;
  if (outcome == settings::LoadOutcome::PasswordRefused)
    return OpenOutcome::NotOpened;
  // The account's identity changes only after its settings loaded.
  account_.number = *number;
  account_.name = app::trimBlanks(selectedText);
  account_.files = files;
  if (lock)
    accountLock_ = std::move(lock);
  // The reader shows only a number above 0. An account that has none (one just added) must
  // not print and book the number of the account open before.
  if (const std::string own = store_.nextNumberText(); settings::numberOf(own) <= 0) {
    entry_.nextNumber = own;
    entry_.codedNumber.clear();
  }
  openFiles();
  firstStart_ = false;
  account_.previousSettingsFile = files.settings;
  prompter().processEvents();
  return OpenOutcome::Opened;
}

bool AccountSession::lockForOpening(const app::AccountFiles &files, const std::string &listed,
                                    std::optional<io::FileLock> &lock) {
  // Reopening the account that is open now needs no new lock.
  if (accountLock_ && files.registerFile == account_.files.registerFile)
    return true; // the account open now keeps its lock
  const auto registerFile = account_.pathOf(files.registerFile);
  // The lock is tried at once first; if that fails, the holding copy is asked to let go and the
  // lock is waited for with desktop patience.
  lock = app::lockAccount(registerFile, app::kNoWait);
  if (!lock) {
    if (services_.endCopyHolding)
      services_.endCopyHolding(registerFile);
    lock = app::lockAccount(registerFile, app::kDesktopPatience);
  }
  if (!lock)
    prompter().message(app::accountInUseMessage(app::trimBlanks(listed)));
  return lock.has_value();
}

bool AccountSession::openFiles() {
  const auto &files = account_.files;
  // A later chequePrinting() call builds the printing object anew, with this account's settings.
  printing_.reset(); // the printer mode of this account's settings
  register_ = std::make_unique<reg::RegisterList>(account_.pathOf(files.registerFile));
  payeeEditor_.RefillList(account_.pathOf(files.payeeEditor), prompter());
  balance_ = std::make_unique<reg::CurrentBalance>(account_.pathOf(files.balance));
  const bool balanceRead =
      balance_->loadBalance(reg::balanceOptionsFrom(store_, services_.locale), prompter());
  // The fillers of a fresh words line, then the words made anew.
  const std::string filler =
      store_.fillersOn() ? std::string(layout::kFillerRun, '*') : std::string();
  entry_.amountWord = filler;
  entry_.amountWord2 = filler;
  setAmount("9.99");
  setAmount("0.00");
  refillCombo();
  loadLayout();
  loadAddInfo();
  registerChanged();
  // Returns whether the balance was read; the other steps run either way.
  return balanceRead;
}

reg::RegisterList *AccountSession::registerList() {
  // Rows are read on first request, with the options of the current settings.
  if (register_)
    register_->readIfUnread(reg::registerOptionsFrom(store_, services_.locale), prompter());
  return register_.get();
}

void AccountSession::accountSwitched(const std::string &nameBefore) {
  // The balance is shown only when the account name really changed.
  if (store_.asksForBalance() && store_.accountName() != nameBefore)
    askBalance();
}

void AccountSession::askBalance() {
  if (!balance_)
    return;
  balance_->showBalance(reg::balanceOptionsFrom(store_, services_.locale), prompter());
  registerChanged();
}

void AccountSession::refillCombo() {
  // The fields go in and come back possibly changed by refillCombo.
  payees::PayeeFields fields{entry_.face.payee, entry_.face.memo, entry_.face.amountText};
  dropDown_.refillCombo(account_.pathOf(account_.files.dropDown), fields,
                        {store_.currencyMark, store_.startsBlank()});
  entry_.face.payee = fields.payTo;
  entry_.face.memo = fields.forAcc;
  // The amount is set only when it changed, so the amount handling does not rerun needlessly.
  if (fields.amount != entry_.face.amountText)
    setAmount(fields.amount);
  for (auto *listener : listeners_)
    listener->dropDownChanged();
  changed();
}

void AccountSession::refreshCombo(bool keepCheque) {
  // Only the list is renewed; the filled-in fields it would offer are thrown away.
  if (keepCheque) {
    payees::PayeeFields ignored;
    dropDown_.refillCombo(account_.pathOf(account_.files.dropDown), ignored,
                          {store_.currencyMark, store_.startsBlank()});
    for (auto *listener : listeners_)
      listener->dropDownChanged();
    return;
  }
  // The amount is set to zero and then back to the kept text.
  const std::string kept = entry_.face.amountText;
  setAmount("0.00");
  setAmount(kept);
  refillCombo();
}

void AccountSession::loadLayout() {
  // The layout is reset to defaults before loading, so nothing of the previous account remains.
  layout_ = layout::LayoutRecord();
  layout_.setDefaultFonts();
  // Without an account (the templates in use) the cheque keeps its size: the template's
  // settings are never asked about nor written.
  const bool templatesInUse = account_.files.settings == app::AccountFiles::forNumber(0).settings;
  // Only a Failed load leaves layoutLoaded_ false; layoutReady then tries again.
  layoutLoaded_ =
      layout::loadAccountLayout(layout_, store_, account_, services_.locale.decimalSeparator,
                                prompter(), !templatesInUse) != layout::LoadResult::Failed;
  sheet_.load(account_.pathOf(account_.files.extras), services_.locale.decimalSeparator);
  readDateIndicator();
  layoutChanged();
}

void AccountSession::readDateIndicator() {
  dateIndicator_ = layout::loadDateIndicator(account_.pathOf(account_.files.extras));
  // A printing object not yet built gets the indicator when chequePrinting constructs it.
  if (printing_)
    printing_->setDateIndicator(dateIndicator_);
}

void AccountSession::editDateIndicator(const layout::DateIndicator &indicator) {
  dateIndicator_ = indicator;
  // Marks the layout as edited, so settleEditedLayout will offer to save it.
  layout_.changed = true;
  if (printing_)
    printing_->setDateIndicator(dateIndicator_);
}

std::string AccountSession::shownDateIndicator() const {
  return layout::spacedLetters(
      layout::printedIndicator(dateIndicator_, store_.dateFormatIndex, store_.wordLanguage));
}

void AccountSession::settleEditedLayout() {
  if (!layout_.changed)
    return;
  const auto answer = prompter().message({std::string(layout::msg::kSaveChanges),
                                          std::string(layout::msg::kLayoutEditorTitleSpaced),
                                          MsgIcon::Question, app::MsgButtons::YesNo, 0});
  // Answering No leaves the edits unsaved. The save results are ignored.
  if (answer == app::MsgAnswer::Yes) {
    (void)layout::saveAccountLayout(layout_, account_, services_.locale.decimalSeparator,
                                    prompter(), layout::LayoutCopy::Live);
    (void)layout::saveDateIndicator(account_.pathOf(account_.files.extras), dateIndicator_);
  }
}

void AccountSession::layoutChanged() {
  for (auto *listener : listeners_)
    listener->layoutChanged();
}

void AccountSession::setSampleView(bool on) {
  sampleView_ = on;
  redrawLayout();
}

void AccountSession::setLayoutViews(app::Surface *pagePreview, app::Surface *chequePicture) {
  // Null views are replaced by noView_, so the renderer always has a surface to draw on.
  pagePreview_ = pagePreview ? pagePreview : &noView_;
  chequePicture_ = chequePicture ? chequePicture : &noView_;
  printing_.reset(); // the renderer draws on the views it was made with
  redrawLayout();
}

void AccountSession::redrawLayout() {
  if (services_.printers) // without printers there is no renderer, nor a window to show it
    chequePrinting().redraw(sampleView_);
}

void AccountSession::previewAddressPlacement(std::optional<layout::AddressPlacement> placement) {
  if (services_.printers)
    chequePrinting().previewAddressPlacement(std::move(placement));
}

bool AccountSession::layoutReady() {
  // Retries loading after an earlier failure.
  if (!layoutLoaded_)
    loadLayout();
  return layoutLoaded_;
}

void AccountSession::loadAddInfo() {
  cheque::loadAddInfo(entry_, store_, account_.pathOf(account_.files.notes));
  changed();
}

// ---------------------------------------------------------------- the cheque in progress

cheque::AmountBoxSettings AccountSession::amountSettings() const {
  return cheque::amountBoxSettingsFrom(store_, services_.locale);
}

cheque::DateFieldContext AccountSession::dateContext() const {
  return {settings::dateOptionsFrom(store_), services_.locale, services_.clock->today()};
}

void AccountSession::setAmount(const std::string &text) {
  cheque::setAmountText(entry_, text, amountSettings(), prompter());
  changed();
}

void AccountSession::typed(std::string layout::ChequeFace::*field, const std::string &text) {
  // Sets the field without notifying listeners; the leave handlers do that.
  entry_.face.*field = text;
}

void AccountSession::typedNote(int line, const std::string &text) {
  // line indexes notes; the caller keeps it within the notes' range.
  entry_.face.notes[static_cast<std::size_t>(line)] = text;
}

bool AccountSession::enterAmount() {
  return cheque::amountGotFocus(entry_, prompter());
}

void AccountSession::leavePayee(const std::string &shown) {
  entry_.face.payee = shown;
  cheque::payeeLostFocus(entry_, store_.adjustsCase());
  changed();
}

void AccountSession::leaveAmount() {
  cheque::amountLostFocus(entry_, amountSettings(), prompter());
  changed();
}

void AccountSession::leaveMemo() {
  cheque::memoLostFocus(entry_, store_.adjustsCase());
  changed();
}

bool AccountSession::leaveDate() {
  const bool accepted = cheque::chkDateLostFocus(entry_, dateContext(), prompter());
  changed();
  return accepted;
}

bool AccountSession::leaveYear() {
  const bool accepted = cheque::yearLostFocus(entry_, dateContext(), prompter());
  changed();
  return accepted;
}

bool AccountSession::pickDay(app::CivilDate day) {
  const bool accepted = cheque::calendarPicked(entry_, day, dateContext(), prompter());
  changed();
  return accepted;
}

void AccountSession::pickPayee(const std::string &payee) {
  payees::PayeeFields fields{payee, entry_.face.memo, entry_.face.amountText};
  entry_.face.payee = fields.payTo;
  // If the payee is not found, memo and amount stay as they were; only the payee is set.
  if (payees::lookupPayee(account_.pathOf(account_.files.dropDown), fields, store_.currencyMark)) {
    entry_.face.memo = fields.forAcc;
    setAmount(fields.amount);
  }
  changed();
}

void AccountSession::editNextNumber(int left, int top) {
  cheque::editNextNumber(entry_, store_, services_.locale, account_.dataFolder,
                         account_.files.settings, left, top);
  changed();
}

bool AccountSession::typeDate(const std::string &text) {
  const bool accepted = cheque::applyCheckDate(entry_, text, dateContext(), prompter());
  changed();
  return accepted;
}

void AccountSession::dateToday() {
  cheque::setCheckDateToday(entry_, dateContext(), prompter());
  changed();
}

void AccountSession::fillCheque(const ChequeFill &fill) {
  entry_.face.payee = fill.payee;
  entry_.face.memo = fill.memo;
  if (fill.notes)
    entry_.face.notes = *fill.notes;
  // Both flags are cleared, so leaveAmount handles the amount as newly typed.
  entry_.amountLeft = false;
  entry_.amountWasFilled = false;
  setAmount(fill.amount);
  leaveAmount();
}

void AccountSession::numberFromSettings() {
  entry_.nextNumber = store_.nextNumberText();
  // The coded number is always derived from the next number.
  entry_.codedNumber = settings::InflateStr(entry_.nextNumber);
  changed();
}

// ---------------------------------------------------------------- printing

cheque::LayoutChequePrinting &AccountSession::chequePrinting() {
  if (!printing_) {
    // Built lazily from references to session members. It is reset wherever those inputs change
    // (opening files, new views, reloaded settings). The lambda loads the layout on demand.
    printing_ = std::make_unique<cheque::LayoutChequePrinting>(cheque::LayoutChequePrinting::Parts{
        store_, account_, services_.locale.decimalSeparator, prompter(), printers(), entry_,
        *pagePreview_, *chequePicture_, layout_, [this] { return layoutReady(); }});
    if (namedPrinter_)
      printing_->usePrinter(*namedPrinter_);
    printing_->setDateIndicator(dateIndicator_);
  }
  return *printing_;
}

cheque::PrintOutcome AccountSession::print() {
  return runPrintFlow(false);
}

cheque::PrintOutcome AccountSession::printCaptured() {
  return runPrintFlow(true);
}

cheque::PrintOutcome AccountSession::runPrintFlow(bool captured) {
  // On a sheet of three the cheque takes the next free place, the one after it once booked.
  const auto place = register_ ? sheet_.nextPlace() : std::nullopt;
  if (place)
    chequePrinting().placeOnSheet(sheetOrigin(*place));
  cheque::PrintOutcome outcome = cheque::PrintOutcome::NothingBooked;
  // A captured cheque goes through CheckPrint, any other through DoPrint.
  runPrintSteps(
      [&](cheque::PrintFlow &flow) { outcome = captured ? flow.CheckPrint() : flow.DoPrint(); },
      captured);
  // Only a booked cheque is archived.
  keepInArchive(outcome);
  if (place)
    placeTaken(*place, outcome != cheque::PrintOutcome::NothingBooked);
  return outcome;
}

void AccountSession::keepInArchive(cheque::PrintOutcome outcome) {
  if (outcome != cheque::PrintOutcome::NothingBooked)
    cheque::archiveBookedCheque(
        chequePrinting().archiveRun(),
        {account_, store_, layout_, services_.locale, *services_.clock, printers(), prompter()});
}

bool AccountSession::runPrintSteps(const std::function<void(cheque::PrintFlow &)> &steps,
                                   bool captured) {
  // Without a register or balance nothing runs, and the outcome stays NothingBooked.
  if (!register_ || !balance_)
    return false;
  cheque::PrintFlow flow({entry_, store_, account_, services_.locale, *services_.clock, prompter(),
                          chequePrinting(), *register_, *balance_, payeeEditor_, dropDown_,
                          captured});
  // What was done before a failure stays done.
  app::trapErrors(prompter(), cheque::msg::kCheckPrintProcedure, [&] { steps(flow); });
  redrawLayout(); // the views show what the sample-view flag says, not the cheque just printed
  for (auto *listener : listeners_)
    listener->dropDownChanged();
  changed();
  registerChanged();
  return true;
}

void AccountSession::placeTaken(layout::SheetPlace place, bool booked) {
  // The placement is cleared first, so the next print starts unplaced.
  chequePrinting().placeOnSheet(std::nullopt);
  std::string error;
  // Only a booked place is recorded on the sheet; a failure to record it is reported, not raised.
  if (booked && !sheet_.booked(place, &error))
    app::reportError(prompter(), error, cheque::msg::kCheckPrintProcedure);
  changed();
}

layout::Point AccountSession::sheetOrigin(layout::SheetPlace place) const {
  return layout::sheetOrigin(layout_, sheet_.settings(), place, services_.locale.decimalSeparator);
}

// ---------------------------------------------------------------- SettingsHost

void AccountSession::showLabel(std::string_view label, const std::string &text) {
  // ChkNo and Label9 fill the cheque's numbers and notify through changed(). Any other label goes
  // into the face and notifies only when it differs.
  if (label == "ChkNo")
    entry_.nextNumber = text;
  else if (label == "Label9")
    entry_.codedNumber = text;
  else
    return changeFace([&](MainFace &face) { face.labels[std::string(label)] = text; });
  changed();
}

void AccountSession::accountNamed(const std::string &name) {
  changeFace(
      [&](MainFace &face) { face.title = std::string(app::msg::kAppTitle) + " -- " + name; });
}

void AccountSession::setTwoLineAmount(bool twoLines) {
  changeFace([&](MainFace &face) { face.twoLineAmount = twoLines; });
}

void AccountSession::setNotesShown(bool shown) {
  changeFace([&](MainFace &face) { face.notesShown = shown; });
}

void AccountSession::colorsChanged() {
  changeFace([&](MainFace &face) {
    face.mainColor = store_.mainColor;
    face.fieldColor = store_.fieldColor;
  });
}

void AccountSession::setDisplaySignature(const fs::path &file) {
  changeFace([&](MainFace &face) { face.displaySignature = file; });
}

void AccountSession::setBackgroundPicture(const fs::path &file) {
  changeFace([&](MainFace &face) { face.background = file; });
}

void AccountSession::setQmpWatch(bool on) {
  // Listeners are told only when the watch state really changes.
  if (qmpWatchOn_ == on)
    return;
  qmpWatchOn_ = on;
  for (auto *listener : listeners_)
    listener->qmpWatchChanged();
}

settings::ChequeTexts AccountSession::chequeInProgress() const {
  const auto &f = entry_.face;
  return {f.notes, f.payee, f.amountText, f.memo};
}

void AccountSession::setChequeInProgress(const settings::ChequeTexts &texts) {
  auto &f = entry_.face;
  f.notes = texts.notes;
  f.payee = texts.payee;
  f.memo = texts.memo;
  setAmount(texts.amount);
}

void AccountSession::renewAmount(const std::string &amount) {
  // The amount passes through a non-zero and a zero value before the new one, as openFiles and
  // prepareFirstAccount also do.
  setAmount("9.00");
  setAmount("0.00");
  setAmount(amount);
}

void AccountSession::reformatCheckDate() {
  // An empty date stays empty; any other date is redone with the current date options.
  if (!entry_.face.dateText.empty())
    cheque::applyCheckDate(entry_, entry_.face.dateText, dateContext(), prompter());
  changed();
}

// The settings reader asks for this when it opens an account; the program is started only
// at the first start.
void AccountSession::startFinancialProgram() {
  // Without a shell service nothing is started.
  if (services_.shell)
    settings_window::startFinancialProgram(store_, *services_.shell, firstStart_);
}

void AccountSession::reloadAfterSettings() {
  // Unsaved layout edits are settled before loadLayout replaces them.
  settleEditedLayout();
  entry_.face.payee.clear();
  entry_.face.memo.clear();
  setAmount("0.00");
  // Forgotten rows are reread with the new options the next time registerList is called.
  if (register_)
    register_->forgetRows();
  payeeEditor_.RefillList(account_.pathOf(account_.files.payeeEditor), prompter());
  refillCombo();
  loadLayout();
  printing_.reset(); // the printer mode may have changed
  changed();
  registerChanged();
}

} // namespace qm::session
