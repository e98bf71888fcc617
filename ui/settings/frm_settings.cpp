/*
 * Runs the settings window as a view of the settings store. Every control is registered by name in
 * controls_ and names_. A user edit reaches userChanged, which writes the value into the store and
 * then calls refresh to rewrite every control from the store. While refresh runs, signals are
 * blocked and refreshing_ is set, so none of that rewriting is fed back. The event filter turns
 * pointer, focus and key events on named controls into status-bar text and into the store's leave
 * handlers. OK runs verifyData and either closes accepted or jumps to the page and control it
 * names; setContext must be called before openModal so both work on the right account.
 */
#include "ui/settings/frm_settings.h"

#include "core/settings/messages.h"
#include "core/settings/settings_lines.h"
#include "core/settings/stored_paths.h"
#include "core/settings_window/security_page.h"
#include "core/text/date_formats.h"
#include "platform/shared_files.h"
#include "ui/app/frm_about.h"
#include "ui/app/help_window.h"
#include "ui/app/key_filter.h"
#include "ui/app/qt_text.h"
#include "ui/settings/archive_box.h"
#include "ui/settings/settings_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <set>
#include <tuple>

namespace qm::ui {
namespace {

using settings::ControlKind;

// "optCurr(1)" -> "optCurr" and 1; a name without a member keeps -1.
std::pair<std::string, int> splitMember(const std::string &name) {
  // The name must end in ')' to count as an array member; std::stoi reads the leading digits and
  // stops at the ')'. For example, "optAskPr(2)" gives "optAskPr" and 2, while "Label2" gives
  // "Label2" and -1.
  const auto open = name.find('(');
  if (open == std::string::npos || name.back() != ')')
    return {name, -1};
  return {name.substr(0, open), std::stoi(name.substr(open + 1))};
}

// An exact entry in the control table wins. Otherwise an indexed name is looked up by its array
// name, and that is accepted only for option buttons. So "optCurr(1)" resolves to the optCurr
// spec, while any other indexed name with no entry of its own yields null.
const settings::ControlSpec *specOf(const std::string &name) {
  if (const auto *controlSpec = settings::findControl(name))
    return controlSpec;
  const auto *controlSpec = settings::findControl(splitMember(name).first);
  return controlSpec && controlSpec->kind == ControlKind::Option ? controlSpec : nullptr;
}

// The boxes whose whole text is selected when the focus enters them.
bool selectsAllOnFocus(const std::string &name) {
  // The set is built on the first call and reused afterwards; the names must match the bound
  // control names exactly, including the "(0)" and "(1)" members.
  static const std::set<std::string> names = {
      "txtUnd",      "Text1",         "Text2",         "Text3",       "Text4",      "Text5",
      "Text6",       "Text7",         "Text8",         "Text9",       "Text10",     "Text13",
      "txtCurrMark", "txtCurrSpl(0)", "txtCurrSpl(1)", "txtPassword", "txtPConfirm"};
  return names.contains(name);
}

// Captions the program changes while it runs.
constexpr const char *kRunTimeCaptions[] = {"chk2copies", "Label9", "optAskPr(0)",
                                            "Label21",    "Label2", "cmdOK"};

} // namespace

FrmSettings::FrmSettings(settings::SettingsStore &store, app::Shell &shell, app::Locale locale,
                         QWidget *parent)
    : QDialog(parent), store_(store), shell_(shell), locale_(std::move(locale)) {
  // Creates every page and fills controls_, names_, pages_ and the member widgets; refresh,
  // refreshQmpLamps and refillDateFormats below all index these maps.
  buildWindow();
  // Set when the account is created or by the layout: shown, not typed.
  store_.setEnabled("AccountName", false);
  store_.setEnabled("txtChkSize", false);
  store_.setVisible("ProgressBar1", false);                   // shown while data is copied
  for (auto name : {"lblQMPFile", "txtFileport", "Command4"}) // shown by "Advanced"
    store_.setVisible(name, false);
  // Registers this window as the store's form view, so the store's handlers can call back
  // accountNamed, colorsChanged, refillDateFormats and the signature preview; the destructor
  // removes it again.
  store_.setFormView(this);
  store_.applyCurrency(true);
  refillDateFormats();
  // At least 7150 x 5380 twips; opened at 7700 wide.
  setMinimumSize(477, 359);
  // 7700 twips / 15 is about 513 pixels wide; the layout's size hint wins if it asks for more in
  // either direction.
  resize(std::max(513, sizeHint().width()), std::max(359, sizeHint().height()));
  // Naming the dialog itself lets its own Enter event reach the event filter, which then hands the
  // focus to the page tree.
  names_[this] = "frmSettings";
  installEventFilter(this);
  // Page 1 is shown while currentPage_ stays 0; choosePage treats 0 as page 1, so the first later
  // switch hides the right page.
  pages_[0]->show();
  tree_->setCurrentItem(tree_->topLevelItem(0));
  banner_->setText(QString::fromStdString(settings_window::bannerText(1)));
  refreshQmpLamps();
  refresh();
  setStatus("");
}

FrmSettings::~FrmSettings() {
  store_.setFormView(nullptr);
}

// The list is kept for the QMP lamps and also passed to the store, which rebuilds the printer
// names that refresh copies into cboPrinters.
void FrmSettings::setInstalledPrinters(const std::vector<app::PrinterInfo> &printers) {
  installed_ = printers;
  settings_window::fillPrinterList(store_, printers);
  refreshQmpLamps();
  refresh();
}

int FrmSettings::openModal(bool cancelEnabled) {
  // The store's enabled flag, not the widget, holds Cancel's state; reject and refresh both read
  // it.
  store_.setEnabled("cmdCancel", cancelEnabled);
  store_.storeCheck();
  refresh();
  // The archive box is not driven by the store, so it is reloaded from the context on each
  // opening.
  archive_->load(context_, store_.documentWord);
  hide(); // a window already shown would not become modal
  const int result = exec();
  // Lets events left over from the dialog's closing be handled before the caller continues.
  QApplication::processEvents();
  return result;
}

void FrmSettings::refresh() {
  // userChanged returns at once while this is set, so nothing changed here is written back into
  // the store.
  refreshing_ = true;
  auto *printers = static_cast<QComboBox *>(controls_["cboPrinters"]);
  // The combo is rebuilt only when its item count differs from the store's list; the blocker keeps
  // clear and addItem from being taken as a user's pick.
  if (printers->count() != static_cast<int>(store_.printerList().size())) {
    const QSignalBlocker block(printers);
    printers->clear();
    for (const auto &name : store_.printerList())
      printers->addItem(qs(name));
  }
  for (auto &[name, widget] : controls_) {
    const auto [base, member] = splitMember(name);
    // Blocks each widget's signals while its value is set, so the clicked, textEdited and
    // activated connections do not fire.
    const QSignalBlocker block(widget);
    if (const auto *controlSpec = specOf(name)) {
      switch (controlSpec->kind) {
      case ControlKind::Check: {
        auto *box = static_cast<QCheckBox *>(widget);
        const int state = store_.check(*controlSpec);
        // Store state 2 makes the box tristate and partly checked, 1 checks it, and any other
        // value clears it.
        box->setTristate(state == 2);
        box->setCheckState(state == 2   ? Qt::PartiallyChecked
                           : state == 1 ? Qt::Checked
                                        : Qt::Unchecked);
        break;
      }
      case ControlKind::Text:
        // The text is only written when it differs; this leaves the cursor where the user is
        // typing, because setText would move it.
        if (auto *box = static_cast<QLineEdit *>(widget);
            box->text() != qs(store_.text(*controlSpec)))
          box->setText(qs(store_.text(*controlSpec)));
        break;
      case ControlKind::List:
        static_cast<QComboBox *>(widget)->setCurrentIndex(store_.index(*controlSpec));
        break;
      case ControlKind::Option:
        // With auto-exclusivity off, this line alone decides which member is on. For example, when
        // optAskPr's index is 2, optAskPr(2) is checked and optAskPr(0) and optAskPr(1) are
        // cleared.
        static_cast<QRadioButton *>(widget)->setChecked(store_.index(*controlSpec) == member);
        break;
      }
    }
    // A member such as "optCurr(1)" is usable only if both its own name and its array name are
    // enabled in the store; the alwaysDisabled property (set on prOpt6) overrides both.
    widget->setEnabled(store_.enabled(name) && store_.enabled(base) &&
                       !widget->property("alwaysDisabled").toBool());
    // The control is hidden if either its own name or its array name is marked invisible.
    widget->setHidden(!store_.visible(name) || !store_.visible(base));
  }
  // An empty caption leaves the control's text alone, except for Label2, the red message line,
  // which an empty caption clears.
  for (const char *name : kRunTimeCaptions) {
    const auto caption = qs(store_.caption(name));
    if (caption.isEmpty() && std::string_view(name) != "Label2")
      continue;
    // The cast picks the kind of widget: cmdOK and the check or option controls take the caption
    // as button text, and the labels as label text.
    if (auto *text = qobject_cast<QLabel *>(controls_[name]))
      text->setText(caption);
    else if (auto *push = qobject_cast<QAbstractButton *>(controls_[name]))
      push->setText(caption);
  }
  // A known key is shown locked, in dark green.
  auto *key = static_cast<QLineEdit *>(controls_["txtIDKey"]);
  key->setReadOnly(store_.idKeyKnown);
  key->setStyleSheet(store_.idKeyKnown ? "color: rgb(0, 64, 0);" : "");
  // Each refresh also repaints the three colour buttons and the register sample from the store's
  // colours.
  colorsChanged();
  refreshing_ = false;
}

void FrmSettings::choosePage(int page) {
  // Page numbers outside 1..kPageCount are ignored without changing the banner or the help topic.
  if (page < 1 || page > settings_window::kPageCount)
    return;
  banner_->setText(qs(settings_window::bannerText(page)));
  helpTopic_ = settings_window::helpTopic(page);
  // The recursive wildcard search lists every tree item, and page n is taken as the (n-1)th of
  // them; value() returns null past the end, in which case the tree selection is left unchanged.
  if (auto *item = tree_->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive).value(page - 1))
    tree_->setCurrentItem(item);
  // currentPage_ is 0 until the first switch, when the constructor's page 1 is the one showing.
  const int shown = currentPage_ == 0 ? 1 : currentPage_;
  if (page != shown) {
    pages_[shown - 1]->hide();
    pages_[page - 1]->show();
    pages_[page - 1]->update();
    currentPage_ = page;
  }
  // Lets the newly shown page paint before the caller goes on.
  QApplication::processEvents();
}

QString FrmSettings::statusText() const {
  return statusBar_->currentMessage();
}

QString FrmSettings::banner() const {
  return banner_->text();
}

void FrmSettings::setStatus(const std::string &text) {
  if (text.empty())
    statusBar_->clearMessage();
  else
    statusBar_->showMessage(qs(text));
}

void FrmSettings::focusControl(const std::string &name) {
  auto it = controls_.find(name);
  if (it == controls_.end())
    return;
  it->second->setFocus(Qt::OtherFocusReason);
  if (auto *box = qobject_cast<QLineEdit *>(it->second))
    box->selectAll();
}

void FrmSettings::userChanged(const std::string &name) {
  // Ignores changes while refresh is rewriting the controls, and names that resolve to no control
  // spec.
  if (refreshing_)
    return;
  const auto [base, member] = splitMember(name);
  const auto *controlSpec = specOf(name);
  QWidget *widget = controls_[name];
  if (controlSpec == nullptr)
    return;
  switch (controlSpec->kind) {
  case ControlKind::Check:
    // Only a full tick stores 1; an unchecked or partly checked box stores 0.
    store_.setCheck(*controlSpec,
                    static_cast<QCheckBox *>(widget)->checkState() == Qt::Checked ? 1 : 0);
    break;
  case ControlKind::Text:
    store_.setText(*controlSpec, static_cast<QLineEdit *>(widget)->text().toStdString());
    break;
  case ControlKind::List:
    store_.setIndex(*controlSpec, static_cast<QComboBox *>(widget)->currentIndex());
    break;
  case ControlKind::Option:
    // An option stores its member number. For example, clicking optCurr(1) sets optCurr to 1, and
    // the refresh below then clears optCurr(0).
    store_.setIndex(*controlSpec, member);
    break;
  }
  if (name == "chkQMPAddress")
    settings_window::qmpMemoOptionTicked(store_);
  // The store's handlers may have changed other controls, enabled states or captions, so
  // everything is shown again.
  refresh();
  // Ticking the password option moves the focus to the ID key box when no key is known yet and
  // that box can be used; otherwise it moves to the password box if that box is usable.
  if (name == "chkPassword" && store_.ticked("chkPassword")) {
    const auto usable = [this](const char *control) {
      return controls_[control]->isVisibleTo(this) && controls_[control]->isEnabled();
    };
    if (!store_.idKeyKnown && usable("txtIDKey"))
      focusControl("txtIDKey");
    else if (usable("txtPassword"))
      focusControl("txtPassword");
  }
}

void FrmSettings::controlLeft(const std::string &name) {
  bool keepFocus = false;
  // The currency handlers return false to refuse the value; keepFocus then puts the cursor back in
  // the same box after the refresh.
  if (name == "txtCurrMark")
    keepFocus = !settings_window::currencyMarkLeft(store_);
  else if (name == "txtCurrSpl(0)")
    keepFocus = !settings_window::currencyNameLeft(store_, "txtCurrSpl(0)");
  else if (name == "txtCurrSpl(1)")
    keepFocus = !settings_window::currencyNameLeft(store_, "txtCurrSpl(1)");
  else if (name == "Text13")
    settings_window::backgroundImageLeft(store_);
  else if (name == "txtFileport")
    settings_window::fileportLeft(store_);
  else if (name == "Text10")
    settings_window::signatureFileLeft(store_);
  else if (name == "txtIDKey")
    settings_window::idKeyLeft(store_);
  else if (name == "txtPassword")
    settings_window::passwordLeft(store_);
  else if (name == "txtPConfirm") {
    // The comparison is made before the handler runs, so it reflects what was typed even if the
    // handler then changes the boxes.
    const bool differ = store_.text("txtPassword") != store_.text("txtPConfirm");
    settings_window::passwordConfirmLeft(store_);
    if (differ) {
      refresh();
      focusControl("txtPassword");
    }
  } else {
    // A name with no leave handler causes no refresh.
    return;
  }
  refresh();
  if (keepFocus)
    focusControl(name);
}

std::string FrmSettings::chooseImage() {
  // The file dialog starts in the store's data folder and uses the image filter; the chosen path,
  // or whatever the prompter returns on cancel, goes to the caller.
  return store_.prompter().chooseFile("", std::string(settings::msg::kImageFilter),
                                      store_.dataFolder);
}

void FrmSettings::buttonClicked(const std::string &name) {
  if (name == "cmdOK") {
    okClicked();
  } else if (name == "cmdCancel") {
    cancelClicked();
  } else if (name == "cmdHelp") {
    showHelp();
  } else if (name == "Command2") {
    showAbout();
  } else if (name == "Command1") {
    // The focus is moved to txtRun first, so the chosen path lands in a box the user can see.
    focusControl("txtRun");
    const auto programs =
        settings::resolveStoredName(settings::msg::kProgramsFolder, context_.dataFolder);
    // The dialog starts in the stored programs folder when it exists, and in /usr/bin otherwise.
    const auto start = QFileInfo::exists(qs(programs.string())) ? programs.string() : "/usr/bin";
    settings_window::acceptChosenFile(
        store_, "txtRun",
        store_.prompter().chooseFile("", std::string(settings::msg::kProgramFilter), start));
  } else if (name == "cmdRunNow") {
    settings_window::startFinancialProgram(store_, shell_, true);
    refresh();
  } else if (name == "Command8") {
    focusControl("Text13");
    settings_window::acceptChosenFile(store_, "Text13", chooseImage());
  } else if (name == "Command3") {
    focusControl("Text10");
    settings_window::acceptChosenSignature(store_, chooseImage());
    refresh();
    focusControl("Text10");
  } else if (name == "cmdIDSet") {
    // Nothing is done when the context has no registry; a refused key sends the focus back to the
    // key box.
    if (context_.registry != nullptr &&
        !settings_window::saveIdKeyClicked(store_, *context_.registry)) {
      refresh();
      focusControl("txtIDKey");
    }
  } else if (name == "Command10") {
    // Without a printer reader, the lamps are worked out again from the list already held.
    if (readPrinters_)
      installed_ = readPrinters_();
    refreshQmpLamps();
  } else if (name == "cmdQMPAdv") {
    settings_window::toggleFileportBox(store_);
  } else if (name == "Command4") {
    store_.setText("txtFileport", std::string(settings::msg::kDefaultFileport));
  } else if (name == "Command5") {
    if (printerInfo_)
      printerInfo_();
  } else {
    // Names not handled here (the Program page and colour buttons) go to otherButtonClicked.
    otherButtonClicked(name);
  }
  // Runs after every button, so whatever the handlers changed in the store is shown.
  refresh();
}

void FrmSettings::setContext(const settings_window::SettingsWindowContext &context) {
  context_ = context;
  // The date-indicator box is not one of the store's controls; its tick is read from the context
  // here and copied back by okClicked.
  dateIndicator_->setChecked(settings_window::dateIndicatorStored(context_));
}

void FrmSettings::okClicked() {
  // The box's state goes into the context before verifyData, which saves it with the rest.
  context_.dateIndicator = dateIndicator_->isChecked();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto result = settings_window::verifyData(store_, context_);
  QApplication::restoreOverrideCursor();
  refresh();
  // Only a save that verifyData reports as done closes the window; the archive tick is written
  // after the settings it depends on.
  if (result.outcome == settings_window::OkOutcome::Saved) {
    archive_->save(context_, store_.prompter());
    finish(QDialog::Accepted);
    return;
  }
  // On a refused save, page 0 means the current page stays, and the focus goes to the control
  // verifyData names.
  if (result.page != 0)
    choosePage(result.page);
  focusControl(result.focus);
}

void FrmSettings::cancelClicked() {
  // Cancel lets the store undo through cancelSettings before the dialog ends rejected.
  settings_window::cancelSettings(store_, context_);
  refresh();
  finish(QDialog::Rejected);
}

void FrmSettings::reject() {
  // Escape is the Cancel button, when Cancel may be used.
  if (store_.enabled("cmdCancel"))
    cancelClicked();
}

void FrmSettings::closeEvent(QCloseEvent *event) {
  // The close box only hides the window: what was typed stays, nothing is written.
  event->ignore();
  // done() ends exec with Rejected without calling cancelSettings, which is how the close box
  // differs from Cancel.
  finish(QDialog::Rejected);
}

void FrmSettings::finish(int result) {
  QDialog::done(result);
}

void FrmSettings::keyPressEvent(QKeyEvent *event) {
  // F1 opens the help topic of the current page from any control of the window.
  if (event->key() == Qt::Key_F1) {
    showHelp();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FrmSettings::showHelp() {
  // The topic number becomes the file name; for example, topic 201 becomes "<folder>/201.html".
  const QString folder = helpFolder_.isEmpty() ? platform::helpFolder() : helpFolder_;
  const QString topic = QString("%1/%2.html").arg(folder).arg(helpTopic_);
  // A missing help page is reported in the status bar with its full path rather than in a dialog.
  if (QFileInfo::exists(topic))
    showHelpPage(topic, this);
  else
    setStatus(std::string(settings::msg::kNoHelpFile) + topic.toStdString());
}

void FrmSettings::showAbout() {
  // Pending events are handled before and after the modal About box, so the settings window is up
  // to date on both sides.
  QApplication::processEvents();
  FrmAbout about(this);
  about.exec();
  QApplication::processEvents();
}

void FrmSettings::refreshQmpLamps() {
  std::vector<qmp::InstalledPrinter> ports;
  for (const auto &printer : installed_)
    ports.push_back({printer.deviceName, printer.port});
  // The lamps are worked out from the installed printers, the file port typed in txtFileport and
  // the data folder.
  const auto lamps = qmp::qmpLamps(ports, store_.text("txtFileport"), store_.dataFolder);
  // Shape1 with Label12 shows the port state, and Shape2 with Label13 shows the printer state;
  // each lamp is a label painted by a style sheet in its state's colour.
  for (auto [lamp, text, state] : {std::tuple{"Shape1", "Label12", lamps.port},
                                   std::tuple{"Shape2", "Label13", lamps.printer}}) {
    static_cast<QLabel *>(controls_[text])->setText(qs(state.label));
    static_cast<QLabel *>(controls_[lamp])
        ->setStyleSheet(QString("background: %1; border-radius: 6px; border: 1px solid gray;")
                            .arg(colorOf(static_cast<std::int32_t>(state.colour())).name()));
  }
}

bool FrmSettings::eventFilter(QObject *watched, QEvent *event) {
  const auto it = names_.find(watched);
  // Objects not in names_ get default handling.
  if (it == names_.end())
    return QDialog::eventFilter(watched, event);
  const std::string &name = it->second;
  const auto [base, member] = splitMember(name);
  const auto word = store_.documentWord;
  switch (event->type()) {
  case QEvent::Enter: {
    // Entering any page hides the tip, and entering the signature box or its button shows it
    // again; the order matters because the pointer enters the page before the control.
    if (name == "picTabContainer") {
      store_.setVisible("lblTip", false);
      refresh();
    }
    // The pointer entering the window gives the focus to the page tree, unless the tree already
    // has it.
    if (name == "frmSettings" && !treeHasFocus_)
      tree_->setFocus(Qt::OtherFocusReason);
    if (name == "Text10" || name == "Command3") {
      store_.setVisible("lblTip", true);
      refresh();
    }
    // The key box tells how to make a key only while one can be typed.
    if (name == "txtIDKey" && store_.idKeyKnown)
      break;
    // The status text depends on the array name, the event and the document word; for an array
    // member it also depends on the member number.
    if (auto text =
            settings_window::statusText(base, settings_window::StatusEvent::Pointer, word, member))
      setStatus(*text);
    break;
  }
  case QEvent::FocusIn: {
    if (name == "TreeView1")
      treeHasFocus_ = true;
    if (auto text =
            settings_window::statusText(base, settings_window::StatusEvent::Focus, word, member))
      setStatus(*text);
    // selectAll is queued with a zero-delay timer so it runs after the focus event has been fully
    // handled, rather than inside it.
    if (selectsAllOnFocus(name))
      QTimer::singleShot(0, static_cast<QLineEdit *>(controls_[name]), &QLineEdit::selectAll);
    if (name == "chkRun")
      static_cast<QLineEdit *>(controls_["AccountName"])->selectAll();
    if (name == "Text10") {
      store_.setVisible("lblTip", true);
      refresh();
    }
    break;
  }
  case QEvent::FocusOut: {
    if (name == "TreeView1")
      treeHasFocus_ = false;
    // A message box or menu taking the focus is not the user leaving the box.
    const auto reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
      break;
    if (auto text =
            settings_window::statusText(base, settings_window::StatusEvent::Leave, word, member))
      setStatus(*text);
    // Runs the store's leave handler only for a real departure, after the status text has been
    // updated.
    controlLeft(name);
    break;
  }
  case QEvent::KeyPress: {
    // Only what the numeric key filter lets through reaches the number boxes.
    if (!settings::takesNumericKeysOnly(name))
      break;
    // Returning true swallows a key the numeric filter refuses, so the line edit never sees it.
    if (numericKeyRefused(*static_cast<QKeyEvent *>(event),
                          static_cast<QLineEdit *>(controls_[name])->text()))
      return true;
    break;
  }
  default:
    break;
  }
  return QDialog::eventFilter(watched, event);
}

void FrmSettings::accountNamed(const std::string &accountName) {
  // The title becomes the fixed settings title, " - ", and the account name.
  setWindowTitle(QString::fromUtf8(settings::msg::kSettingsTitle.data()) + " - " + qs(accountName));
}

void FrmSettings::colorsChanged() {
  const auto paint = [this](const char *name, std::int32_t colour, QPalette::ColorRole fallback) {
    // A stored colour of 0 means "not set"; the button then shows the application palette's colour
    // for the given role.
    const QColor shown = colour == 0 ? QApplication::palette().color(fallback) : colorOf(colour);
    controls_[name]->setStyleSheet(
        QString("QPushButton { background: %1; border: 1px solid gray; padding: 3px 8px; }")
            .arg(shown.name()));
  };
  paint("cmdMColour", store_.mainColor, QPalette::Button);
  paint("cmdFColour", store_.fieldColor, QPalette::Base);
  paint("cmdBColour", store_.barColor, QPalette::Button);
  // The register sample paints from the store's colours, so it is repainted with the buttons.
  sample_->update();
}

void FrmSettings::drawRegisterSample() {
  sample_->update();
}

void FrmSettings::refillDateFormats() {
  // The format list depends on the stored index, the leading-zero tick and the locale, so it is
  // rebuilt when any of them changes; the combo's signals are blocked while it is refilled.
  const auto list =
      text::fillDateFormats(store_.dateFormatIndex, store_.ticked("chkLZero"), locale_);
  auto *box = static_cast<QComboBox *>(controls_["cboDateF"]);
  const QSignalBlocker block(box);
  box->clear();
  for (const auto &row : list.rows)
    box->addItem(qs(row));
  box->setCurrentIndex(store_.index("cboDateF"));
}

void FrmSettings::showSignaturePreview(const std::filesystem::path &file) {
  // The file is loaded straight into the preview label; an image that cannot be read gives an
  // empty pixmap.
  imgSign_->setPixmap(QPixmap(qs(file.string())));
}

void FrmSettings::clearSignaturePreview() {
  imgSign_->clear();
}

} // namespace qm::ui
