/*
 * Modal register search dialog. Five radio buttons choose the field searched, and the text box and
 * "Deposits only" box complete the query. cmdSearch passes them to session::searchRegister and
 * keeps the result in result_. showRows rebuilds the list from result_.rows, header clicks re-sort
 * those rows through sort_, and cmdPrint sends the same rows and total to the register report.
 * Panel 1 of the status bar shows hover hints and search hints; panel 2 shows the total paid.
 * Sizes are kept in twips and turned into pixels by app::pixelsOf.
 */
#include "ui/register/query_window.h"

#include "core/app/twips.h"
#include "core/register/record_messages.h"
#include "core/register/register_report.h"
#include "core/session/account_session.h"
#include "core/session/register_records.h"
#include "ui/app/header_fit.h"
#include "ui/app/qt_text.h"
#include "ui/register/register_forms.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace qm::ui {
namespace {

// A column's header text and its starting width in twips.
struct Column {
  const char *header;
  int twips;
};
// The widths sum to 8900 twips, under kListWidth of 8980.
constexpr Column kColumns[] = {
    {"Transact", 950}, {"Date", 1650}, {"Payee", 3100}, {"Memo", 1800}, {"Amount", 1400}};

// The window's widths in twips: the list and the column of controls beside it, and the
// width taken once the list needs its scroll bar.
constexpr int kListWidth = 8980;
constexpr int kControlsWidth = 2100;
constexpr int kHeight = 5640;
// The 240 twips between this and kWidthWithout are added once results exceed
// kRowsWithoutScrollBar.
constexpr int kWidthWithScrollBar = 11320;
constexpr int kWidthWithout = 11080;
constexpr std::size_t kRowsWithoutScrollBar = 20;

} // namespace

QueryWindow::QueryWindow(session::AccountSession &session, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), label1_(new QLabel(this)), txtfind_(new QLineEdit(this)),
      check1_(new QCheckBox("Deposits only", this)), cmdPrint_(new QPushButton("Print", this)),
      listView1_(new QTreeWidget(this)), panel1_(new QLabel(this)), panel2_(new QLabel(this)) {
  setObjectName("frmQuery");
  setWindowTitle(qs(reg::msg::kSearchCaption));
  setModal(true);

  auto *searchBy = new QGroupBox("Search by", this);
  searchBy->setObjectName("Frame1");
  auto *options = new QVBoxLayout(searchBy);
  // The button's index i is used directly as the SearchBy value, both for its caption and in
  // chosen().
  for (int i = 0; i < 5; ++i) {
    option1_[i] = new QRadioButton(qs(reg::searchCaption(static_cast<reg::SearchBy>(i))), searchBy);
    option1_[i]->setObjectName(QString("Option1_%1").arg(i));
    options->addWidget(option1_[i]);
    // Only the newly checked button acts: it clears the search text and recaptions Label1; the
    // toggled(false) of the button being unchecked is ignored.
    connect(option1_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on)
        return;
      txtfind_->clear();
      label1_->setText(qs(reg::findLabel(static_cast<reg::SearchBy>(i))));
    });
  }
  label1_->setObjectName("Label1");
  txtfind_->setObjectName("txtfind");
  check1_->setObjectName("Check1");
  auto *cmdSearch = new QPushButton("&Search", this);
  cmdSearch->setObjectName("cmdSearch");
  cmdSearch->setDefault(true);
  cmdPrint_->setObjectName("cmdPrint");
  cmdPrint_->setEnabled(false);
  auto *cmdClose = new QPushButton("Close", this);
  cmdClose->setObjectName("cmdClose");
  connect(cmdSearch, &QPushButton::clicked, this, &QueryWindow::cmdSearch);
  connect(cmdPrint_, &QPushButton::clicked, this, &QueryWindow::cmdPrint);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

  auto *controls = new QVBoxLayout;
  controls->addWidget(searchBy);
  controls->addWidget(label1_);
  controls->addWidget(txtfind_);
  controls->addWidget(check1_);
  controls->addSpacing(8);
  controls->addWidget(cmdSearch);
  controls->addWidget(cmdPrint_);
  controls->addWidget(cmdClose);
  controls->addStretch();
  auto *controlsBox = new QWidget(this);
  controlsBox->setLayout(controls);
  controlsBox->setFixedWidth(app::pixelsOf(kControlsWidth));

  listView1_->setObjectName("ListView1");
  listView1_->setRootIsDecorated(false);
  listView1_->setUniformRowHeights(true);
  listView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  listView1_->setColumnCount(5);
  QStringList headers;
  for (const auto &column : kColumns)
    headers << column.header;
  listView1_->setHeaderLabels(headers);
  for (int i = 0; i < 5; ++i)
    listView1_->setColumnWidth(i, app::pixelsOf(kColumns[i].twips));
  // The Amount header is right-aligned to match the cells built in showRows.
  listView1_->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
  fitHeaderTexts(listView1_->header());
  // The list takes kListWidth, or the header's full length when fitted header texts make it wider.
  const int columnsWidth = std::max(app::pixelsOf(kListWidth), listView1_->header()->length());
  listView1_->header()->setSectionsClickable(true);
  // The columns fit side by side with room for the scroll bar; a wider window gives the
  // extra room to the amounts.
  listView1_->header()->setStretchLastSection(true);
  listView1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The minimum width leaves room for both frame edges and the vertical scroll bar, so the columns
  // never need the horizontal bar that is switched off.
  listView1_->setMinimumWidth(columnsWidth + 2 * listView1_->frameWidth() +
                              listView1_->verticalScrollBar()->sizeHint().width());
  connect(listView1_->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { sortByColumn(column); });

  auto *status = new QStatusBar(this);
  status->setObjectName("StatusBar1");
  status->setSizeGripEnabled(false);
  panel1_->setObjectName("Panel1");
  panel2_->setObjectName("Panel2");
  status->addWidget(panel1_, 1);
  status->addPermanentWidget(panel2_);

  auto *body = new QHBoxLayout;
  body->addWidget(listView1_, 1);
  body->addWidget(controlsBox);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 0);
  layout->addLayout(body, 1);
  layout->addWidget(status);

  // Hints in panel 1 while the pointer is over the search box or the "Search by" frame.
  txtfind_->installEventFilter(this);
  searchBy->installEventFilter(this);
  // Checking an option here runs its toggled handler, so Label1 gets its caption before the window
  // shows.
  option1_[1]->setChecked(true);
  // Before any search, panel 2 shows a total of zero.
  panel2_->setText(
      qs(reg::totalPaidText(0, session::searchOptions(session_, false).registerOptions)));
  // The starting width is 8980 + 2100 = 11080 twips, the same as kWidthWithout.
  resize(app::pixelsOf(kListWidth + kControlsWidth), app::pixelsOf(kHeight));
}

// Only the search box and the "Search by" frame have this filter, so any Enter not on txtfind_ is
// the frame's. The event is passed on, never consumed.
bool QueryWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Enter)
    panel1_->setText(qs(watched == txtfind_ ? reg::msg::kFindHint : reg::msg::kSearchByHint));
  else if (event->type() == QEvent::Leave)
    panel1_->clear();
  return QDialog::eventFilter(watched, event);
}

reg::SearchBy QueryWindow::chosen() const {
  for (int i = 0; i < 5; ++i)
    if (option1_[i]->isChecked())
      return static_cast<reg::SearchBy>(i);
  // Payee is the fallback when no option is checked.
  return reg::SearchBy::Payee;
}

void QueryWindow::cmdSearch() {
  // Each search replaces the previous result whole; the old rows are not kept.
  result_ = session::searchRegister(session_, chosen(), ss(txtfind_->text()), check1_->isChecked());
  panel1_->setText(qs(result_.hint));
  panel2_->setText(qs(
      reg::totalPaidText(result_.total, session::searchOptions(session_, false).registerOptions)));
  // Print is enabled only when something was found.
  cmdPrint_->setEnabled(result_.found);
  showRows();
  // With 21 rows the window widens to 11320 twips; with 20 or fewer it is 11080. The height is
  // kept.
  const bool scrolls = result_.rows.size() > kRowsWithoutScrollBar;
  resize(app::pixelsOf(scrolls ? kWidthWithScrollBar : kWidthWithout), height());
}

void QueryWindow::showRows() {
  listView1_->clear();
  QList<QTreeWidgetItem *> items;
  for (const auto &row : result_.rows) {
    const auto &r = row.record;
    auto *item = new QTreeWidgetItem(
        QStringList{qs(r.number), qs(r.date), qs(r.payee), qs(r.memo), qs(r.amount)});
    item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    items << item;
  }
  // All items are built first, then added in one call after clear() has removed the old ones.
  listView1_->addTopLevelItems(items);
}

void QueryWindow::sortByColumn(int column) {
  // Clicks on headers do nothing until a search has found rows.
  if (!result_.found)
    return;
  // The list is redrawn only when sort_ reports that it sorted result_.rows.
  if (sort_.sort(result_.rows, column, reg::rowText, session_.locale()))
    showRows();
}

void QueryWindow::cmdPrint() {
  // The guard matters because cmdPrint is public and can be called while the button is disabled.
  if (!result_.found)
    return;
  // The report uses the same options, and so the same locale, as the total shown in panel 2.
  const auto options = session::searchOptions(session_, false).registerOptions;
  printRegisterReport(session_, result_.rows, reg::reportTotalText(result_.total, options.locale),
                      this, result_.searched);
}

} // namespace qm::ui
