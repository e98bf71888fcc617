// The settings window's controls, page by page. Every control carries the name the rest of
// the program knows it by, so the store, the tests and the handlers find it.
#include "core/layout/messages.h"
#include "core/settings/messages.h"
#include "core/settings/settings_lines.h"
#include "ui/app/qt_text.h"
#include "ui/settings/archive_box.h"
#include "ui/settings/frm_settings.h"
#include "ui/settings/settings_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm::ui {
namespace {

// Captions where the store's description of a control says more than its window shows.
QString shownCaption(const std::string &name) {
  // Check2 and chkACaseWA both show "Adjust case"; other names take the store's caption, and a
  // name unknown to the store gets an empty caption.
  if (name == "Check2" || name == "chkACaseWA")
    return "Adjust case";
  const auto *controlSpec = settings::findControl(name);
  return controlSpec ? qs(controlSpec->caption) : QString();
}

// The layout is installed on the page, so widgets added to it belong to the page.
QVBoxLayout *column(QWidget *page) {
  auto *layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(3);
  return layout;
}

// The vertical layout created here is the one that add() and later addLayout calls rely on.
QGroupBox *frame(const QString &caption, const char *name = nullptr) {
  auto *box = new QGroupBox(caption);
  if (name)
    box->setObjectName(name);
  auto *layout = new QVBoxLayout(box);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(2);
  return box;
}

// Only boxes made by frame() have a layout to add to.
void add(QGroupBox *box, QWidget *widget) {
  box->layout()->addWidget(widget);
}

// A label and its box on one row.
QWidget *row(QWidget *labelWidget, QWidget *box, QWidget *extra = nullptr) {
  auto *holder = new QWidget;
  auto *layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  if (labelWidget)
    layout->addWidget(labelWidget);
  // A box of limited width keeps its button beside it; the rest of the row stays empty.
  const bool narrow = box->maximumWidth() < QWIDGETSIZE_MAX;
  layout->addWidget(box, narrow ? 0 : 1);
  if (extra)
    layout->addWidget(extra);
  if (narrow)
    layout->addStretch(1);
  return holder;
}

} // namespace

// Each control is known both ways: by name in controls_, for refresh and focusControl, and by
// widget in names_, for the event filter. The object name makes it findable by name as well.
template <typename W> W *FrmSettings::bind(W *widget, const std::string &name) {
  widget->setObjectName(qs(name));
  controls_[name] = widget;
  names_[widget] = name;
  widget->installEventFilter(this);
  return widget;
}

QWidget *FrmSettings::checkBox(const std::string &name, const QString &caption) {
  // An explicit caption wins; otherwise the caption comes from shownCaption.
  auto *box = bind(new QCheckBox(caption.isEmpty() ? shownCaption(name) : caption), name);
  // clicked is emitted for user clicks but not for setChecked, so refresh's writes never reach
  // userChanged through it.
  connect(box, &QCheckBox::clicked, this, [this, name] { userChanged(name); });
  return box;
}

QWidget *FrmSettings::lineEdit(const std::string &name) {
  auto *box = bind(new QLineEdit, name);
  // A limit of 0 or less from the settings leaves Qt's default maximum length.
  if (const auto most = settings::mostCharacters(name); most > 0)
    box->setMaxLength(static_cast<int>(most));
  // textEdited fires only for typing, not for setText, so refresh writing the text does not count
  // as a change.
  connect(box, &QLineEdit::textEdited, this, [this, name] { userChanged(name); });
  return box;
}

QWidget *FrmSettings::comboBox(const std::string &name, const QStringList &items) {
  auto *box = bind(new QComboBox, name);
  box->addItems(items);
  // activated fires only when the user picks an item, not for setCurrentIndex.
  connect(box, &QComboBox::activated, this, [this, name] { userChanged(name); });
  return box;
}

QWidget *FrmSettings::optionButton(const std::string &array, int member, const QString &caption) {
  // The name takes the form "array(member)", for example "optAskPr(2)", which splitMember reads
  // back.
  const std::string name = array + "(" + std::to_string(member) + ")";
  auto *option = bind(new QRadioButton(caption), name);
  option->setAutoExclusive(false); // the store decides which member is on
  connect(option, &QRadioButton::clicked, this, [this, name] { userChanged(name); });
  return option;
}

QWidget *FrmSettings::button(const std::string &name, const QString &caption) {
  auto *push = bind(new QPushButton(caption), name);
  // With auto-default off, focusing a button does not make it the Enter target; Enter stays with
  // cmdOK, which is made the default below.
  push->setAutoDefault(false);
  connect(push, &QPushButton::clicked, this, [this, name] { buttonClicked(name); });
  return push;
}

QLabel *FrmSettings::label(const std::string &name, const QString &caption) {
  auto *text = new QLabel(caption);
  // A label with no name is not bound, so neither refresh nor the event filter ever sees it.
  if (!name.empty())
    bind(text, name);
  return text;
}

void FrmSettings::buildWindow() {
  setObjectName("frmSettings");
  setWindowTitle(qs(settings::msg::kSettingsTitle));
  setWindowIcon(QIcon());
  QFont small = font();
  // The 8.25-point font set on the dialog is inherited by every page built afterwards.
  small.setPointSizeF(8.25);
  setFont(small);

  auto *left = new QVBoxLayout;
  left->setSpacing(4);
  left->addWidget(button("cmdOK", "O&K"));
  left->addWidget(button("cmdCancel", "Cancel"));
  // Binding the tree as TreeView1 lets its focus events set treeHasFocus_, which the window's
  // Enter handling checks.
  tree_ = bind(new QTreeWidget, "TreeView1");
  tree_->header()->hide();
  tree_->setFixedWidth(104);
  tree_->setIndentation(12);
  std::array<QTreeWidgetItem *, settings_window::kPageCount> items{};
  // A node with parent 0 becomes a top-level item; any other node hangs under the item of page
  // "parent". That item must already exist, so each parent page must come before its children in
  // kSettingsPages.
  for (int page = 1; page <= settings_window::kPageCount; ++page) {
    const auto &node = settings_window::kSettingsPages[page - 1];
    auto *item =
        node.parent == 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(items[node.parent - 1]);
    item->setText(0, qs(node.text));
    // The page number under UserRole is what a click hands to choosePage.
    item->setData(0, Qt::UserRole, page);
    item->setData(0, Qt::UserRole + 1, qs(node.key));
    items[page - 1] = item;
  }
  tree_->expandAll();
  connect(tree_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem *item) { choosePage(item->data(0, Qt::UserRole).toInt()); });
  left->addWidget(tree_, 1);
  left->addWidget(button("cmdHelp", "Help"));
  left->addWidget(button("Command2", "About"));
  // cmdOK is made the default only once all the buttons exist, since none of them may be
  // auto-default.
  static_cast<QPushButton *>(controls_["cmdOK"])->setDefault(true);

  banner_ = new SettingsBanner(this);
  auto *pageArea = new QWidget;
  auto *stack = new QGridLayout(pageArea);
  stack->setContentsMargins(0, 0, 0, 0);
  // The builders must follow the order of kSettingsPages: builder n-1 makes page n, which the tree
  // and choosePage address by that number.
  QWidget *(FrmSettings::*builders[])() = {
      &FrmSettings::buildGeneralPage,  &FrmSettings::buildOptionsPage,
      &FrmSettings::buildLocalePage,   &FrmSettings::buildProgramPage,
      &FrmSettings::buildViewPage,     &FrmSettings::buildListsPage,
      &FrmSettings::buildRegisterPage, &FrmSettings::buildPersonalPage,
      &FrmSettings::buildAdvancedPage, &FrmSettings::buildSecurityPage,
      &FrmSettings::buildQmpPage,      &FrmSettings::buildPrinterPage,
      &FrmSettings::buildSolutionsPage};
  for (int page = 1; page <= settings_window::kPageCount; ++page) {
    QWidget *content = (this->*builders[page - 1])();
    // Every page is known to the event filter as "picTabContainer" without its number, so entering
    // any page hides the tip. The pages are not in controls_, so refresh leaves them alone.
    content->setObjectName(QString("picTabContainer(%1)").arg(page));
    names_[content] = "picTabContainer";
    content->installEventFilter(this);
    content->hide();
    // All pages share grid cell 0,0 and start hidden; choosePage shows one at a time.
    stack->addWidget(content, 0, 0);
    pages_[page - 1] = content;
  }
  auto *right = new QVBoxLayout;
  right->setSpacing(4);
  right->addWidget(banner_);
  right->addWidget(pageArea, 1);

  auto *body = new QHBoxLayout;
  body->setContentsMargins(6, 6, 6, 2);
  body->addLayout(left);
  body->addLayout(right, 1);
  statusBar_ = new QStatusBar;
  statusBar_->setObjectName("StatusBar1");
  // The grip is turned off; the dialog still resizes from its edges down to the minimum size set
  // in the constructor.
  statusBar_->setSizeGripEnabled(false);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addLayout(body, 1);
  root->addWidget(statusBar_);
}

QWidget *FrmSettings::buildGeneralPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel("Account name"), 0, 0);
  grid->addWidget(lineEdit("AccountName"), 0, 1, 1, 3);
  // Label9 starts empty; refresh fills it from the store's run-time caption.
  grid->addWidget(label("Label9", ""), 1, 0);
  auto *number = lineEdit("Text9");
  number->setMaximumWidth(90);
  grid->addWidget(number, 1, 1);
  grid->addWidget(new QLabel("Size"), 1, 2, Qt::AlignRight);
  // The size box is disabled by the constructor and only shows the size.
  auto *size = lineEdit("txtChkSize");
  size->setMaximumWidth(70);
  grid->addWidget(size, 1, 3);
  layout->addLayout(grid);
  layout->addWidget(checkBox("chk2copies"));
  layout->addWidget(checkBox("chkCrossCheck"));
  auto *run = frame("Financial program");
  add(run, checkBox("chkRun"));
  // A null label gives a row of just the path box and its browse button; Command1 fills txtRun.
  add(run, row(nullptr, lineEdit("txtRun"), button("Command1", "...")));
  auto *runNow = button("cmdRunNow", "&Run now");
  runNow->setMaximumWidth(90);
  add(run, runNow);
  layout->addWidget(run);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildOptionsPage() {
  auto *page = new QWidget;
  auto *columns = new QHBoxLayout(page);
  columns->setContentsMargins(4, 4, 4, 4);
  auto *left = new QVBoxLayout;
  auto *right = new QVBoxLayout;
  auto *program = frame("Program");
  for (auto name : {"Check11", "Check3", "chkNoConf"})
    add(program, checkBox(name));
  auto *payee = frame("Payee/Memo fields");
  for (auto name : {"Check2", "chkDAComp", "Check13"})
    add(payee, checkBox(name));
  auto *notes = frame("Notes");
  for (auto name : {"Check9", "chkRAdInfo"})
    add(notes, checkBox(name));
  left->addWidget(program);
  left->addWidget(payee);
  left->addWidget(notes);
  left->addStretch();
  auto *words = frame("Word Amount");
  for (auto name : {"Check1", "Check19", "chkACaseWA", "chk2Lines", "chkNoFrac"})
    add(words, checkBox(name));
  auto *separator = lineEdit("txtUnd");
  separator->setMaximumWidth(50);
  add(words, row(new QLabel("Separator"), separator));
  add(words, checkBox("chkNoAnd"));
  auto *amount = frame("Amount");
  for (auto name : {"Check14", "Check6"})
    add(amount, checkBox(name));
  right->addWidget(words);
  right->addWidget(amount);
  right->addStretch();
  columns->addLayout(left);
  columns->addLayout(right);
  return page;
}

QWidget *FrmSettings::buildLocalePage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  auto *currency = frame("Currency");
  auto *grid = new QGridLayout;
  grid->addWidget(optionButton("optCurr", 0, "Auto"), 0, 0);
  grid->addWidget(optionButton("optCurr", 1, "Custom"), 0, 1);
  grid->addWidget(new QLabel("Symbol/Mark"), 1, 0);
  auto *mark = lineEdit("txtCurrMark");
  mark->setMaximumWidth(50);
  grid->addWidget(mark, 1, 1);
  grid->addWidget(new QLabel("Currency name"), 2, 0);
  grid->addWidget(lineEdit("txtCurrSpl(0)"), 2, 1);
  grid->addWidget(new QLabel("Fraction name"), 3, 0);
  grid->addWidget(lineEdit("txtCurrSpl(1)"), 3, 1);
  grid->addWidget(label("lblLang", "Language"), 4, 0);
  grid->addWidget(comboBox("cboLang", {"English", "Spanish", "French"}), 4, 1);
  grid->addWidget(checkBox("chkSpellFract"), 0, 2);
  grid->addWidget(checkBox("chkCurrSuff"), 1, 2, 2, 1);
  grid->addWidget(checkBox("chkFraSuff"), 3, 2, 2, 1);
  // The captions are replaced after creation to force a line break; refresh does not rewrite them,
  // since neither is a run-time caption.
  static_cast<QCheckBox *>(controls_["chkCurrSuff"])->setText("Omit Currency\nplural suffix");
  static_cast<QCheckBox *>(controls_["chkFraSuff"])->setText("Omit Fraction\nplural suffix");
  static_cast<QVBoxLayout *>(currency->layout())->addLayout(grid);
  layout->addWidget(currency);
  // The frame is bound so that refresh applies the store's enabled and visible states to it by
  // name.
  auto *date = bind(frame("Check date"), "Frame1(0)");
  auto *dateGrid = new QGridLayout;
  dateGrid->setHorizontalSpacing(12);
  dateGrid->setColumnStretch(0, 1);
  // The row counter lives in the loop's init statement and places the three boxes on rows 0 to 2.
  for (int row = 0; const char *name : {"chkLZero", "chkPartialDate", "chkPartialYear"}) {
    auto *box = checkBox(name);
    box->setMinimumWidth(box->sizeHint().width()); // never clip a caption
    dateGrid->addWidget(box, row++, 0);
  }
  dateGrid->addWidget(new QLabel("Block Spacing\n(mm)"), 0, 1);
  auto *spacing = lineEdit("txtBlockSpacing");
  spacing->setMaximumWidth(50);
  dateGrid->addWidget(spacing, 0, 2);
  dateGrid->addWidget(new QLabel("Format"), 1, 1);
  // The format combo spans rows 1 and 2 beside the last two check boxes; refillDateFormats fills
  // it.
  dateGrid->addWidget(comboBox("cboDateF"), 1, 2, 2, 1, Qt::AlignTop);
  static_cast<QVBoxLayout *>(date->layout())->addLayout(dateGrid);
  // The date indicator is deliberately left unbound: it is not in controls_, so refresh and
  // userChanged skip it, and setContext and okClicked carry its value.
  dateIndicator_ = new QCheckBox(qs(layout::msg::kIndicatorOption));
  dateIndicator_->setObjectName("chkDateIndicator");
  dateIndicator_->setToolTip(qs(layout::msg::kIndicatorOptionTip));
  add(date, dateIndicator_);
  layout->addWidget(date);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildProgramPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  auto *data = frame("Program data");
  add(data, button("cmdBackupAll", "Backup program data"));
  add(data, button("cmdRestoreAll", "Restore program data"));
  // Bound as ProgressBar1 so the store can show it; the constructor hides it until data is being
  // copied.
  progress_ = bind(new QProgressBar, "ProgressBar1");
  progress_->setRange(0, 108);
  progress_->setTextVisible(false);
  add(data, progress_);
  layout->addWidget(data);
  auto *remove = frame("Uninstall");
  add(remove, button("cmdUninstall", "Uninstall this program"));
  layout->addWidget(remove);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildViewPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  auto *background = frame("Main window");
  add(background, checkBox("Check15"));
  add(background, row(nullptr, lineEdit("Text13"), button("Command8", "...")));
  // The explicit caption replaces the store's description of Check8.
  add(background, checkBox("Check8", "Show signature image in main window"));
  layout->addWidget(background);
  auto *colours = frame("Colors");
  add(colours, button("cmdMColour", "Main window Background color"));
  add(colours, button("cmdFColour", "Main window Field color"));
  layout->addWidget(colours);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildListsPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  layout->addWidget(checkBox("Check7"));
  layout->addWidget(checkBox("Check10"));
  layout->addWidget(button("cmdBColour", "Bar color"), 0, Qt::AlignLeft);
  // The sample draws from the store; colorsChanged and drawRegisterSample ask it to repaint.
  sample_ = new RegisterSample(store_, page);
  layout->addWidget(sample_, 0, Qt::AlignLeft);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildRegisterPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  layout->addWidget(checkBox("Check12"));
  auto *sorting = frame(" Sorting method");
  add(sorting, optionButton("Option2", 0, "Index"));
  add(sorting, optionButton("Option2", 1, "Ascending"));
  add(sorting, optionButton("Option2", 2, "Descending"));
  layout->addWidget(sorting);
  // The archive box is not bound, so refresh never touches it; openModal loads it and okClicked
  // saves it.
  archive_ = new ArchiveBox;
  layout->addWidget(archive_);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildPersonalPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  auto *grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  // The personal boxes are named Text1 to Text8, and each label takes its caption from the store
  // through shownCaption.
  for (int i = 1; i <= 8; ++i) {
    const std::string name = "Text" + std::to_string(i);
    grid->addWidget(new QLabel(shownCaption(name)), i - 1, 0);
    grid->addWidget(lineEdit(name), i - 1, 1);
  }
  layout->addLayout(grid);
  auto *note = new QLabel(qs(settings::msg::kPersonalNote));
  note->setStyleSheet("color: #800000;");
  layout->addWidget(note);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildAdvancedPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  layout->addWidget(checkBox("Check5"));
  layout->addWidget(row(nullptr, lineEdit("Text10"), button("Command3", "...")));
  // Label2 is a run-time caption that refresh rewrites even when empty, which clears the red
  // message.
  auto *message = label("Label2", "");
  message->setStyleSheet("color: red;");
  layout->addWidget(message);
  auto *preview = bind(frame("Signature image"), "Frame3");
  preview->setMinimumHeight(90);
  // imgSign is bound so the store can show or hide it; showSignaturePreview and
  // clearSignaturePreview set its picture.
  imgSign_ = label("imgSign", "");
  imgSign_->setAlignment(Qt::AlignCenter);
  add(preview, imgSign_);
  // lblTip is shown and hidden through the store's visible flag by the event filter's Enter and
  // FocusIn handling.
  auto *tip = label("lblTip", qs(settings::msg::kTip1) + "\n" + qs(settings::msg::kTip2) + "\n" +
                                  qs(settings::msg::kTip3));
  tip->setStyleSheet("background: #ffffe1; border: 1px solid gray;");
  add(preview, tip);
  layout->addWidget(preview);
  auto *hint = label("Label24", qs(settings::msg::kSignatureHint));
  hint->setWordWrap(true);
  layout->addWidget(hint);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildSecurityPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  layout->addWidget(checkBox("chkSecurity"));
  layout->addWidget(checkBox("chkPassword"));
  auto *encryption = bind(frame("Encryption"), "Frame4");
  // Label21 starts empty and receives the store's run-time caption on each refresh.
  auto *explain = label("Label21", "");
  explain->setWordWrap(true);
  add(encryption, explain);
  auto *key = lineEdit("txtIDKey");
  key->setMaximumWidth(110);
  // The key box is narrow, so the Save button sits beside it and the rest of the row stays empty.
  add(encryption, row(label("Label22", "ID key"), key, button("cmdIDSet", "Save")));
  auto *grid = new QGridLayout;
  grid->addWidget(label("Label10", "Password"), 0, 0);
  grid->addWidget(lineEdit("txtPassword"), 0, 1);
  grid->addWidget(label("Label14", "Confirm"), 1, 0);
  grid->addWidget(lineEdit("txtPConfirm"), 1, 1);
  // Both password boxes hide what is typed; the confirm check compares their texts when the focus
  // leaves txtPConfirm.
  for (auto name : {"txtPassword", "txtPConfirm"})
    static_cast<QLineEdit *>(controls_[name])->setEchoMode(QLineEdit::Password);
  static_cast<QVBoxLayout *>(encryption->layout())->addLayout(grid);
  layout->addWidget(encryption);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildQmpPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  for (auto name :
       {"Check17", "Check18", "Check20", "cbAddQPayee", "chkAskQMPNotes", "chkQMPAddress"})
    layout->addWidget(checkBox(name));
  auto *diagnostics = bind(frame("QMP Diagnostics"), "Frame2");
  // Each lamp is a 12 by 12 label that refreshQmpLamps paints with a 6-pixel corner radius, which
  // draws it as a circle, next to the label that states the result.
  for (auto [lamp, text] : {std::pair{"Shape1", "Label12"}, std::pair{"Shape2", "Label13"}}) {
    auto *light = label(lamp, "");
    light->setFixedSize(12, 12);
    add(diagnostics, row(light, label(text, "")));
  }
  auto *buttons = new QWidget;
  auto *buttonRow = new QHBoxLayout(buttons);
  buttonRow->setContentsMargins(0, 0, 0, 0);
  buttonRow->addWidget(button("Command10", "Refresh"));
  buttonRow->addWidget(button("cmdQMPAdv", "Advanced"));
  buttonRow->addStretch();
  add(diagnostics, buttons);
  // The file port label, box and Default button are hidden by the constructor until "Advanced"
  // shows them.
  add(diagnostics, row(label("lblQMPFile", "File Port "), lineEdit("txtFileport"),
                       button("Command4", "Default")));
  layout->addWidget(diagnostics);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildPrinterPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  auto *choice = frame("Printer");
  // The three members optAskPr(0) to optAskPr(2) are one store value; refresh checks the member
  // whose number matches it.
  add(choice, optionButton("optAskPr", 0, qs(settings::msg::kUseDefaultPrinter)));
  add(choice, optionButton("optAskPr", 1, "Ask for print destination"));
  add(choice, optionButton("optAskPr", 2, "Always use the one selected below"));
  // cboPrinters is filled by refresh from the store's printer list, not here.
  add(choice, row(label("lblPrinter1", "Printer"), comboBox("cboPrinters")));
  layout->addWidget(choice);
  layout->addStretch();
  return page;
}

QWidget *FrmSettings::buildSolutionsPage() {
  auto *page = new QWidget;
  auto *layout = column(page);
  auto *note = label("Label1", qs(settings::msg::kSolutionsNote1) + "\n" +
                                   qs(settings::msg::kSolutionsNote2));
  note->setWordWrap(true);
  layout->addWidget(note);
  const char *captions[] = {"Run 'Page Size' command before Printer Init",
                            "Disable 'Printer Init' command",
                            "Disable 'End Document' command",
                            "Run 'Page Feed' command after printing",
                            "Disable minor printer error reporting",
                            "Run 'End Page' command after printing"};
  // The loop makes prOpt1 to prOpt6, pairing prOptN with captions[N-1].
  for (int i = 0; i < 6; ++i)
    layout->addWidget(checkBox("prOpt" + std::to_string(i + 1), captions[i]));
  // The printing interface offers no end-page command: the option is shown but cannot act.
  controls_["prOpt6"]->setProperty("alwaysDisabled", true);
  // Command5 runs whatever setPrinterInfo installed, and nothing if it was never set.
  layout->addWidget(button("Command5", "Current Printer"), 0, Qt::AlignLeft);
  layout->addStretch();
  return page;
}

} // namespace qm::ui
