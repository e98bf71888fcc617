#pragma once
// The open account, in one place: its settings, its files, its register, balance and payee
// lists, the cheque in progress and the layout it prints on, and one printing state for the
// whole run (the printer chosen for one cheque serves the next). Windows show it and hand
// their events to it; they listen for its changes instead of reading files themselves.
//
// The session is the settings' host: it keeps the parts of the settings that belong to the
// cheque in progress (the next number, the print signature, the cheque kept while the
// settings window is open) and makes the rest the face the main window draws.
#include "core/app/account_context.h"
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/null_surface.h"
#include "core/app/printer.h"
#include "core/app/prompter.h"
#include "core/app/shell.h"
#include "core/cheque/amount_box.h"
#include "core/cheque/cheque_entry.h"
#include "core/cheque/entry_fields.h"
#include "core/cheque/print_flow.h"
#include "core/io/file_lock.h"
#include "core/layout/address_block.h"
#include "core/layout/date_indicator.h"
#include "core/layout/layout_record.h"
#include "core/layout/sheet_places.h"
#include "core/payees/payee_drop_down.h"
#include "core/payees/payee_editor_list.h"
#include "core/register/current_balance.h"
#include "core/register/register_list.h"
#include "core/session/main_face.h"
#include "core/settings/settings_host.h"
#include "core/settings/settings_store.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qm::cheque {
class LayoutChequePrinting;
}

namespace qm::session {

// What the session tells the windows that show it.
class SessionListener {
public:
  virtual ~SessionListener() = default;
  // The cheque in progress changed: a field, the words, the date fields or the number.
  virtual void entryChanged() {}
  // The payee drop-down has other entries.
  virtual void dropDownChanged() {}
  // The register or the balance changed: a cheque booked, a record added, voided or deleted,
  // another account's files opened, the settings changed how the register reads.
  virtual void registerChanged() {}
  // The main window's face changed (face()).
  virtual void faceChanged() {}
  // The layout record changed: edited, saved, restored or read again.
  virtual void layoutChanged() {}
  // "Use QMP" was ticked or cleared (qmpWatchOn()).
  virtual void qmpWatchChanged() {}
};

struct SessionServices {
  std::filesystem::path dataFolder;
  app::Locale locale = app::Locale::enUS();
  const app::Clock *clock = nullptr;
  app::Prompter *prompter = nullptr;
  std::filesystem::path registryFile; // the user's ID key
  app::Shell *shell = nullptr;        // starts the user's financial program
  // The installed printers, asked for when first needed and kept for the run.
  std::function<std::unique_ptr<app::PrinterList>()> printers;
  // A picture file with its size in twips, or nothing when it cannot be read.
  settings::PictureLoader loadPicture;
  // Asks another copy of the desktop that has the account of this register open to quit
  // (account_lock.h: it keeps the account while it has it open).
  std::function<void(const std::filesystem::path &registerFile)> endCopyHolding = {};
};

enum class OpenOutcome {
  Opened,
  NotOpened, // not listed, or the password window was cancelled: the open account stays
  Fatal,     // the settings could not be read: the program ends
};

class AccountSession final : public settings::SettingsHost {
public:
  explicit AccountSession(SessionServices services);
  ~AccountSession() override;
  AccountSession(const AccountSession &) = delete;
  AccountSession &operator=(const AccountSession &) = delete;

  void addListener(SessionListener *listener) { listeners_.push_back(listener); }
  void removeListener(SessionListener *listener) { std::erase(listeners_, listener); }
  // Tells every listener that the register or the balance changed.
  void registerChanged();
  // Tells every listener that the cheque in progress changed from outside its fields (set
  // whole, or its next number advanced by a cheque entered in the register by hand).
  void entryChanged() { changed(); }

  settings::SettingsStore &store() { return store_; }
  const settings::SettingsStore &store() const { return store_; }
  const app::AccountContext &account() const { return account_; }
  // Lets the open account go, for a copy that is ending (another may open it at once).
  void releaseAccount() { accountLock_.reset(); }
  // The register of the open account while this session holds it; empty otherwise.
  std::filesystem::path heldRegister() const {
    return accountLock_ ? account_.pathOf(account_.files.registerFile) : std::filesystem::path();
  }
  cheque::ChequeEntry &entry() { return entry_; }
  // The register's rows, read at the first call after the account opened (nothing when no
  // account is open).
  reg::RegisterList *registerList();
  reg::CurrentBalance *balance() { return balance_.get(); }
  payees::PayeeEditorList &payeeEditor() { return payeeEditor_; }
  const payees::PayeeDropDown &dropDown() const { return dropDown_; }
  // The payee lists were saved: the drop-down is refilled from its file and shows its first
  // payee, with the words made again. With `keepCheque` (a payee was just pasted into the
  // cheque) only the drop-down's list is refilled.
  void refreshCombo(bool keepCheque = false);
  // The payee editor is open; the QMP run asks.
  bool payeeEditorOpen() const { return payeeEditorOpen_; }
  void setPayeeEditorOpen(bool open) { payeeEditorOpen_ = open; }
  // The endorsement window is open: a captured cheque waits until it closes.
  bool endorseOpen() const { return endorseOpen_; }
  void setEndorseOpen(bool open) { endorseOpen_ = open; }
  const layout::LayoutRecord &layout() const { return layout_; }
  const MainFace &face() const { return face_; }
  bool qmpWatchOn() const { return qmpWatchOn_; }
  // The main window tells when it is on the screen (the settings ask).
  void setMainWindowShown(bool shown) { mainWindowShown_ = shown; }
  // The layout editor's way in; it tells the listeners with layoutChanged().
  layout::LayoutRecord &editLayout() { return layout_; }
  void layoutChanged();
  // The date format indicator, read from the extras file with the layout. The layout editor
  // edits it as a part of the layout (the record counts as changed) and saves it with it.
  const layout::DateIndicator &dateIndicator() const { return dateIndicator_; }
  void editDateIndicator(const layout::DateIndicator &indicator);
  void readDateIndicator();
  // What the main window shows under its date box ("Y Y Y Y M M D D"); nothing when none
  // prints.
  std::string shownDateIndicator() const;
  // The layout views show the sample texts and the cheque outline (the layout editor's
  // "Sample view"), or the cheque in progress.
  bool sampleView() const { return sampleView_; }
  void setSampleView(bool on);
  // A window's page preview and cheque picture become the renderer's views (none: no window
  // shows them); then the layout views are drawn again.
  void setLayoutViews(app::Surface *pagePreview, app::Surface *chequePicture);
  void redrawLayout();
  // The layout editor's address placement, drawn in the layout views until it is saved (none).
  void previewAddressPlacement(std::optional<layout::AddressPlacement> placement);
  // Whether the account's layout is read: one that could not be read before is read again
  // (it may have been put back since). False when it still cannot be: nothing prints then.
  bool layoutReady();
  const app::Locale &locale() const { return services_.locale; }
  app::Prompter &prompter() { return *services_.prompter; }
  // What opens files and programs on the desktop; none on the command line.
  app::Shell *shell() { return services_.shell; }
  bool firstStart() const { return firstStart_; }

  // ---- start-up, in the order the main window's load takes them
  // The data folder holds the settings template and no unfinished set-up; otherwise the
  // user is told why the program cannot run. False then.
  bool checkDataFolder();
  // The printer drop-down of the settings: the installed printers, the default first, listed
  // the first time anything asks for them (a print, the settings window), not at the start.
  void listPrintersWhenNeeded();
  // After the first account was opened: the date fields, the amount words, the payee
  // drop-down; a capture printed while the program was closed is printed or deleted, as the
  // user says.
  // False (with the message shown) when the account's settings file is missing, or when
  // there is no printing system at all.
  bool prepareFirstAccount();
  // A locked account opens only with its password. False when it was refused.
  bool passwordGate();
  // The balance and the remembered notes; the balance question when it is asked for.
  void loadBalanceAndNotes();

  // Opening an account (the accounts window's OK) by its listed text (" name "): the
  // settings, the payee lists, the balance, the words, the drop-down, the layout and the
  // remembered notes, in this order (the register is read when its rows are first asked for).
  OpenOutcome open(const std::string &selectedText);
  // The command line chooses its account by number and reads its settings its own way
  // (with the one-run overrides) into store(); then openFiles() reads the rest.
  void useAccount(const app::AccountContext &account) { account_ = account; }
  // The payee lists, the balance, the words, the drop-down, the layout and the remembered
  // notes of the account whose settings are in the store (its register is read when first
  // asked for). False when the balance could not be read.
  bool openFiles();
  // " Accounts " closed on another account: its balance when "Ask for current balance".
  void accountSwitched(const std::string &nameBefore);
  // The balance dialog: shows the account's balance and takes a new one.
  void askBalance();

  // ---- the cheque in progress, as its fields are typed and left
  cheque::AmountBoxSettings amountSettings() const;
  cheque::DateFieldContext dateContext() const;
  void setAmount(const std::string &text);
  void typed(std::string layout::ChequeFace::*field, const std::string &text);
  void typedNote(int line, const std::string &text);
  bool enterAmount();
  void leavePayee(const std::string &shown);
  void leaveAmount();
  void leaveMemo();
  bool leaveDate();
  bool leaveYear();
  bool pickDay(app::CivilDate day);
  void pickPayee(const std::string &payee);
  // A click on the next number, with the input box at (left, top) twips.
  void editNextNumber(int left, int top);
  void enterPayee() { entry_.payeeHasFocus = true; }
  // A command started by a key ran a field's leaving rules while the field kept the focus.
  void stayInPayee() { entry_.payeeHasFocus = true; }
  void stayInAmount() { entry_.amountLeft = false; }
  // The cheque's date, as typed into the date box and left; false when it is no date (the
  // message said so).
  bool typeDate(const std::string &text);
  // Today's date, as the main window starts with it.
  void dateToday();
  // A cheque filled from elsewhere (a batch entry, a captured cheque, the command line):
  // each field as if typed and left.
  struct ChequeFill {
    std::string payee;
    std::string memo;
    std::string amount;
    std::optional<std::array<std::string, 3>> notes; // nothing: the notes stay
  };
  void fillCheque(const ChequeFill &fill);
  // The next number as the settings hold it, for a cheque booked without the main window
  // (which shows only a number above 0).
  void numberFromSettings();
  const cheque::ChequeEntry &cheque() const { return entry_; }

  // ---- printing
  // Prints the cheque in progress and books it (DoPrint).
  cheque::PrintOutcome print();
  // Prints the captured cheque in progress (CheckPrint, the QMP flag on: the register marks
  // it, the QMP payee-list setting applies). The run chose the printer before.
  cheque::PrintOutcome printCaptured();
  // The installed printers, asked for once in the run.
  app::PrinterList &printers();
  // The run's printing state over the account's layout, made when first needed: the printer
  // chosen for one job serves the next (cheques, register stubs and reports alike).
  cheque::LayoutChequePrinting &chequePrinting();
  // A printer named on the command line: taken without the print dialog.
  void usePrinter(const app::PrinterInfo &printer) { namedPrinter_ = printer; }
  // Steps of the flow driven one by one (a sheet of cheques): `steps` gets the flow over the
  // cheque in progress; what they change is shown afterwards. False when no account is open.
  bool runPrintSteps(const std::function<void(cheque::PrintFlow &)> &steps, bool captured = false);
  // After a cheque's booking: its copy in the archive, when the account keeps one (the cheque
  // noted as printed last is the one kept).
  void keepInArchive(cheque::PrintOutcome outcome);
  // Three cheques a sheet: the account's setting and the place the next single cheque takes.
  layout::SheetPlaces &sheet() { return sheet_; }
  const layout::SheetPlaces &sheet() const { return sheet_; }
  // Where a cheque at `place` stands on the page, in twips.
  layout::Point sheetOrigin(layout::SheetPlace place) const;
  // A cheque at `place` was printed alone or on its sheet, and booked or not: the cheque
  // prints where its layout puts it again, and a booked one moves the next free place on.
  void placeTaken(layout::SheetPlace place, bool booked);

  // ---- SettingsHost: what belongs to the cheque in progress is kept here, the rest is the
  // face
  bool mainWindowShown() const override { return mainWindowShown_; }
  void showLabel(std::string_view label, const std::string &text) override;
  void accountNamed(const std::string &name) override;
  void setTwoLineAmount(bool twoLines) override;
  void setNotesShown(bool shown) override;
  void setQmpWatch(bool on) override;
  void colorsChanged() override;
  void setPrintSignature(const app::Picture &picture) override { entry_.face.signature = picture; }
  void clearPrintSignature() override { entry_.face.signature.reset(); }
  void setDisplaySignature(const std::filesystem::path &file) override;
  void clearDisplaySignature() override { setDisplaySignature({}); }
  void setBackgroundPicture(const std::filesystem::path &file) override;
  void clearBackgroundPicture() override { setBackgroundPicture({}); }
  settings::ChequeTexts chequeInProgress() const override;
  void setChequeInProgress(const settings::ChequeTexts &texts) override;
  void renewAmount(const std::string &amount) override;
  void reformatCheckDate() override;
  void startFinancialProgram() override;
  void reloadAfterSettings() override;

private:
  cheque::PrintOutcome runPrintFlow(bool captured);
  void changed();
  // Changes the face and tells the listeners when it is not as it was.
  void changeFace(const std::function<void(MainFace &)> &change);
  void faceChanged();
  void refillCombo();
  void loadLayout();
  // An edited layout is never read over: its changes are saved or let go first.
  void settleEditedLayout();
  void loadAddInfo();
  // The lock of the account about to be opened, before anything of it is read (none needed
  // when it is the account open now); false, the user told, while another program keeps it.
  bool lockForOpening(const app::AccountFiles &files, const std::string &listed,
                      std::optional<io::FileLock> &lock);

  SessionServices services_;
  std::vector<SessionListener *> listeners_;

  settings::SettingsStore store_;
  app::AccountContext account_;
  std::optional<io::FileLock> accountLock_; // the open account's
  cheque::ChequeEntry entry_;
  std::unique_ptr<reg::RegisterList> register_;
  std::unique_ptr<reg::CurrentBalance> balance_;
  payees::PayeeEditorList payeeEditor_;
  payees::PayeeDropDown dropDown_;
  layout::LayoutRecord layout_;
  bool layoutLoaded_ = false;
  layout::DateIndicator dateIndicator_;
  bool firstStart_ = true;
  bool payeeEditorOpen_ = false;
  bool endorseOpen_ = false;
  MainFace face_;
  bool qmpWatchOn_ = false;
  bool mainWindowShown_ = false;

  // One printing state for the run; made again when the settings or the account change.
  std::unique_ptr<app::PrinterList> printers_;
  app::NullSurface noView_; // the layout views while no window shows them
  app::Surface *pagePreview_ = &noView_;
  app::Surface *chequePicture_ = &noView_;
  bool sampleView_ = false;
  std::unique_ptr<cheque::LayoutChequePrinting> printing_;
  std::optional<app::PrinterInfo> namedPrinter_;
  layout::SheetPlaces sheet_;
};

} // namespace qm::session
