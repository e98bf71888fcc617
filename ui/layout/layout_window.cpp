/*
 * Builds the layout editor dialog: the position and font grids with their models and delegates,
 * the cheque picture in a scroll area framed by two rulers, the menus and a two-part status bar.
 * The constructor registers the window as a session listener and hands the session its two image
 * surfaces; the destructor undoes both. Cell edits go through the delegates into the editor
 * session, whose editing callbacks put markers on the picture and whose moveTo callbacks open the
 * next cell. showLayout refills both models and the date indicator, then shows the picture, and
 * runs on opening, on layoutChanged, after a restore and after the alignment window. Commands that
 * read the layout, and closing, first commit any open cell editor by clearing its focus.
 */
#include "ui/layout/layout_window.h"

#include "core/app/twips.h"
#include "core/layout/messages.h"
#include "ui/app/help_window.h"
#include "ui/app/qt_text.h"
#include "ui/app/stored_colour.h"
#include "ui/layout/address_placement_group.h"
#include "ui/layout/align_window.h"
#include "ui/layout/cheque_picture.h"
#include "ui/layout/date_indicator_box.h"
#include "ui/layout/layout_grids.h"
#include "ui/layout/print_sample_window.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace qm::ui {
namespace msg = layout::msg;
using app::pixelsOf;
using layout::LayoutCopy;

namespace {
// The cheque area shows a 6 x 2.75 in cheque whole, with the room round it that the
// markers reach into; a larger one scrolls.
constexpr long kViewWidthTwips = 6 * 1440 + 150 + 30;
// Integer arithmetic: 11 * 1440 / 4 is exactly 3960 twips (2.75 in), so the height is 4140 twips;
// the width above is 8640 + 180 = 8820 twips.
constexpr long kViewHeightTwips = 11 * 1440 / 4 + 150 + 30;

// Shared by both grids; it must run after setModel, because it reads rowCount and sizes the widget
// to fit every row and five columns exactly, so neither grid needs scroll bars.
void setUpGrid(QTableView *grid, int nameWidth, int valueWidth) {
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(pixelsOf(255));
  grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->setColumnWidth(0, nameWidth);
  for (int column = 1; column < 5; ++column)
    grid->setColumnWidth(column, valueWidth);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // Without mouse tracking the view emits entered only while a button is held, and the hover
  // status and current-cell logic below depend on entered.
  grid->setMouseTracking(true);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::DoubleClicked);
  // A click opens the cell's editor, as a key typed on it does.
  QObject::connect(grid, &QAbstractItemView::clicked, grid, [grid](const QModelIndex &index) {
    // Only editable cells open; a click on a name or read-only cell just selects it.
    if (index.flags() & Qt::ItemIsEditable)
      grid->edit(index);
  });
  // Rows added after this call are not fitted, since the height is fixed here from the header, one
  // default row height per row and both frame edges.
  const int rows = grid->model()->rowCount();
  grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() +
                       rows * grid->verticalHeader()->defaultSectionSize() +
                       2 * grid->frameWidth());
  // The fonts grid later replaces this width with one computed from its own column widths.
  grid->setFixedWidth(nameWidth + 4 * valueWidth + 2 * grid->frameWidth());
}
} // namespace

// The class declares editor_ before the models, so the models are built over an already
// constructed session.
LayoutWindow::LayoutWindow(session::AccountSession &session, QWidget *parent)
    : QDialog(parent), session_(session), editor_(session),
      positionModel_(new PositionGridModel(editor_, this)),
      fontModel_(new FontGridModel(editor_, this)), positions_(new QTableView(this)),
      fonts_(new QTableView(this)), hint_(new QLabel(this)), status_(new QLabel(this)),
      statusSaved_(new QLabel(this)) {
  setObjectName("frmLayout");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  addHelpKey(this, "layout.html");
  session_.addListener(this);

  auto *menuBar = new QMenuBar(this);
  QMenu *layoutMenu = menuBar->addMenu("&Layout");
  // The menu and grid lambdas use picture_, which buildPicture creates further down; they run only
  // on user action, by which time it exists.
  buildMenus(layoutMenu, menuBar->addMenu("&View"));
  setUpGrids();

  auto *positionFrame = new QGroupBox("Print position [inch]", this);
  (new QVBoxLayout(positionFrame))->addWidget(positions_);
  auto *fontFrame = new QGroupBox("Fonts", this);
  auto *fontColumn = new QVBoxLayout(fontFrame);
  fontColumn->addWidget(fonts_);
  hint_->setObjectName("Label1");
  hint_->setWordWrap(true);
  fontColumn->addWidget(hint_);
  fontColumn->addStretch();
  // indicator_ must exist before showLayout runs at the end of the constructor, because showLayout
  // refills it.
  indicator_ = new DateIndicatorBox(editor_, this);
  fontColumn->addWidget(indicator_);
  auto *grids = new QHBoxLayout;
  grids->addWidget(positionFrame);
  grids->addWidget(fontFrame);
  grids->addWidget(new AddressPlacementGroup(editor_, this));
  grids->addStretch();

  auto *statusBar = new QStatusBar(this);
  statusBar->setObjectName("StatusBar1");
  statusBar->setSizeGripEnabled(false);
  status_->setText(qs(msg::kF1Help));
  statusBar->addWidget(status_, 4);
  statusBar->addWidget(statusSaved_, 1);

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(grids);
  layout->addWidget(buildPicture());
  layout->addWidget(statusBar);
  // The dialog takes its size from its contents and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The session draws into page_ and cheque_ from here on; showLayout reads cheque_, so this must
  // come first.
  session_.setLayoutViews(&page_, &cheque_);
  showLayout();
}

// Both surfaces are members that die with the window, so the session's pointers to them, and its
// listener entry, are dropped here.
LayoutWindow::~LayoutWindow() {
  session_.removeListener(this);
  session_.setLayoutViews(nullptr, nullptr);
}

void LayoutWindow::buildMenus(QMenu *layoutMenu, QMenu *viewMenu) {
  layoutMenu->addAction("&Save", this, &LayoutWindow::save);
  QMenu *backupMenu = layoutMenu->addMenu("&Backup");
  backupMenu->addAction("To Floppy A:", this, [this] { backup(LayoutCopy::DriveA); });
  backupMenu->addAction("To Program Folder", this, [this] { backup(LayoutCopy::OldBackup); });
  QMenu *restoreMenu = layoutMenu->addMenu("&Restore");
  restoreMenu->addAction("From Floppy A:", this, [this] { restore(LayoutCopy::DriveA); });
  restoreMenu->addAction("From Program Folder", this, [this] { restore(LayoutCopy::OldBackup); });
  layoutMenu->addSeparator();
  layoutMenu->addAction("&Alignment", this, &LayoutWindow::openAlignment);
  layoutMenu->addAction("&Print sample", this, &LayoutWindow::openPrintSample);
  layoutMenu->addSeparator();
  layoutMenu->addAction("E&xit", this, &QDialog::reject);

  // Kept so showPicture can bring its check mark in line with the session's sample-view flag.
  sampleView_ = viewMenu->addAction("&Sample view", this, &LayoutWindow::toggleSampleView);
  sampleView_->setCheckable(true);
  referenceLines_ = viewMenu->addAction("&Reference lines", this, [this](bool on) {
    picture_->setReferenceLines(on);
    refresh();
  });
  referenceLines_->setCheckable(true);
  // setChecked emits toggled, not triggered, so the lambda does not run here while picture_ is
  // still null.
  referenceLines_->setChecked(true);
  thickLines_ = viewMenu->addAction("&Thick lines", this, [this](bool on) {
    picture_->setThickLines(on);
    refresh();
  });
  thickLines_->setCheckable(true);
  viewMenu->addSeparator();
  viewMenu->addAction("Re&fresh", this, &LayoutWindow::refresh);
}

void LayoutWindow::setUpGrids() {
  positions_->setObjectName("FlexGrid1");
  positions_->setModel(positionModel_);
  auto *positionEditor = new PositionDelegate(editor_, this);
  positions_->setItemDelegate(positionEditor);
  setUpGrid(positions_, pixelsOf(1350), pixelsOf(780));
  // The separator is read once and captured by both editing callbacks.
  const char sep = editor_.decimalSeparator();
  // showPicture clears all markers, so the cell's reference marker has to be set after it.
  positionEditor->editing = [this, sep](layout::PositionCell cell) {
    showPicture();
    picture_->setMarkers(layout::referenceMarker(editor_.record(), cell, sep));
  };
  // A target cell that is not editable only becomes current; no editor opens.
  positionEditor->moveTo = [this](layout::PositionCell cell) {
    const QModelIndex index = positionModel_->indexOf(cell);
    positions_->setCurrentIndex(index);
    if (index.flags() & Qt::ItemIsEditable)
      positions_->edit(index);
  };
  // While no editor is open, the cell under the mouse becomes the current one, so that a
  // key typed next edits it.
  connect(positions_, &QAbstractItemView::entered, this,
          [this, positionEditor](const QModelIndex &index) {
            if (!positionEditor->isEditing())
              positions_->setCurrentIndex(index);
            // Also connected to currentChanged below, so keyboard moves update the status text as
            // hovering does.
            positionHovered(index);
          });
  connect(positions_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &LayoutWindow::positionHovered);

  fonts_->setObjectName("FlexGrid2");
  fonts_->setModel(fontModel_);
  auto *fontEditor = new FontDelegate(editor_, this);
  fonts_->setItemDelegate(fontEditor);
  setUpGrid(fonts_, pixelsOf(1350), pixelsOf(900));
  fonts_->setColumnWidth(1, pixelsOf(1500));
  fonts_->setColumnWidth(3, pixelsOf(600));
  fonts_->setColumnWidth(4, pixelsOf(600));
  // Recomputed from the new column widths: 1350 + 1500 + 900 + 600 + 600 = 4950 twips, converted
  // to pixels once.
  fonts_->setFixedWidth(pixelsOf(1350 + 1500 + 900 + 1200) + 2 * fonts_->frameWidth());
  fontEditor->editing = [this, sep](layout::FontRowId row) {
    showPicture();
    picture_->setMarkers({layout::fontUnderline(editor_.record(), row, sep)});
  };
  fontEditor->moveTo = [this](const QModelIndex &index) {
    fonts_->setCurrentIndex(index);
    if (index.flags() & Qt::ItemIsEditable)
      fonts_->edit(index);
  };
  // The model reports the hint after a font cell is set; the label under the grid shows it.
  fontModel_->hinted = [this](const QString &text) { hint_->setText(text); };
  // Any cell of the fonts grid shows the same help, and the saved-position part of the status is
  // cleared.
  connect(fonts_, &QAbstractItemView::entered, this,
          [this] { setStatus(std::string(msg::kFontsGridHelp), {}); });
}

QWidget *LayoutWindow::buildPicture() {
  previewFrame_ = new QGroupBox(this);
  previewFrame_->setObjectName("Frame3");
  const QColor bar = colorOf(session_.store().barColor);
  topRuler_ = new Ruler(Qt::Horizontal, bar, previewFrame_);
  leftRuler_ = new Ruler(Qt::Vertical, bar, previewFrame_);
  units_ = new QPushButton("in", previewFrame_);
  units_->setObjectName("Check1");
  units_->setCheckable(true);
  units_->setToolTip(qs(msg::kUnitsTip));
  units_->setFixedSize(leftRuler_->width(), topRuler_->height());
  units_->setStatusTip(qs(msg::kSwitchRulers));
  // Only the label and the rulers change units; the picture is unaffected.
  connect(units_, &QPushButton::toggled, this, [this](bool centimetres) {
    units_->setText(centimetres ? "cm" : "in");
    topRuler_->setCentimetres(centimetres);
    leftRuler_->setCentimetres(centimetres);
  });

  picture_ = new ChequePicture(editor_.decimalSeparator(), previewFrame_);
  picture_->mouseMoved = [this](const layout::MouseTexts &texts) {
    setStatus(texts.help, texts.position);
  };
  // Leaving the picture restores the default F1 help and clears the position text.
  picture_->mouseLeft = [this] { setStatus(std::string(msg::kF1Help), {}); };
  picture_->leftClicked = [this] { refresh(); };
  picture_->rightClicked = [this](QPoint where) { popUp(where); };
  picture_->doubleClicked = [this] { toggleSampleView(); };
  scroll_ = new QScrollArea(previewFrame_);
  scroll_->setObjectName("PictureArea");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidget(picture_);
  // The view's size is fixed, so a picture larger than the cheque area scrolls.
  scroll_->setFixedSize(pixelsOf(kViewWidthTwips), pixelsOf(kViewHeightTwips));
  topRuler_->setFixedWidth(scroll_->width());
  leftRuler_->setFixedHeight(scroll_->height());
  // The rulers follow the scroll offsets, so their marks stay lined up with the picture.
  connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, topRuler_, &Ruler::setScroll);
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, leftRuler_, &Ruler::setScroll);

  auto *grid = new QGridLayout(previewFrame_);
  // Zero spacing keeps the rulers flush against the picture's edges, with the units button in the
  // corner.
  grid->setSpacing(0);
  grid->addWidget(units_, 0, 0);
  grid->addWidget(topRuler_, 0, 1);
  grid->addWidget(leftRuler_, 1, 0);
  grid->addWidget(scroll_, 1, 1);
  return previewFrame_;
}

// ---------------------------------------------------------------- showing

void LayoutWindow::showPicture() {
  // Markers are dropped each time the picture is shown, so a marker lasts only until the next
  // redraw or the next cell edit.
  picture_->setMarkers({});
  picture_->setPicture(cheque_.picture());
  previewFrame_->setTitle(qs(session_.sampleView() ? msg::kSamplePreview : msg::kActualPreview));
  sampleView_->setChecked(session_.sampleView());
}

void LayoutWindow::showLayout() {
  // Models refill before the picture is shown, so grids and picture show the same record.
  positionModel_->refill();
  fontModel_->refill();
  indicator_->refill();
  showPicture();
}

void LayoutWindow::layoutChanged() {
  showLayout();
}

bool LayoutWindow::event(QEvent *event) {
  if (event->type() != QEvent::StatusTip)
    return QDialog::event(event);
  // Qt sends an empty tip when the mouse leaves a control that has one, which brings back the F1
  // help.
  const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
  setStatus(tip.isEmpty() ? std::string(msg::kF1Help) : ss(tip), {});
  // Returning true stops the tip going on to the parent.
  return true;
}

void LayoutWindow::setStatus(const std::string &help, const std::string &saved) {
  status_->setText(qs(help));
  statusSaved_->setText(qs(saved));
}

QString LayoutWindow::statusHelp() const {
  return status_->text();
}

QString LayoutWindow::statusSaved() const {
  return statusSaved_->text();
}

QString LayoutWindow::hint() const {
  return hint_->text();
}

void LayoutWindow::positionHovered(const QModelIndex &index) {
  // Column 0 holds names; an invalid index arrives when the current cell is cleared.
  if (!index.isValid() || index.column() == 0)
    return;
  const auto texts = layout::positionStatus(editor_.record(), PositionGridModel::cellOf(index),
                                            session_.store().documentWord);
  setStatus(texts.help, texts.saved);
}

void LayoutWindow::popUp(QPoint where) {
  QMenu menu(this);
  QAction *print =
      menu.addAction(qs(layout::msg::kPrintSampleCaption), this, &LayoutWindow::openPrintSample);
  menu.setDefaultAction(print);
  menu.addAction("Alignment", this, &LayoutWindow::openAlignment);
  QAction *sampleView = menu.addAction("Sample view", this, &LayoutWindow::toggleSampleView);
  sampleView->setCheckable(true);
  sampleView->setChecked(session_.sampleView());
  menu.addAction("Refresh", this, &LayoutWindow::refresh);
  menu.addSeparator();
  // No slot: choosing it only closes the menu.
  menu.addAction("Cancel");
  menu.addAction("Exit (save)", this, [this] {
    save();
    // reject goes through done, so the editor session still decides whether the window closes.
    reject();
  });
  menu.exec(where);
}

// ---------------------------------------------------------------- opening and closing

void LayoutWindow::opening() {
  // Shared by both openings: the session opens its record before the grids and picture are filled
  // from it.
  setWindowTitle(qs(editor_.title()));
  editor_.open();
  showLayout();
}

void LayoutWindow::openModal() {
  opening();
  exec();
}

void LayoutWindow::openModeless() {
  opening();
  show();
  raise();
  activateWindow();
}

void LayoutWindow::commitOpenEditor() {
  // A grid's editor takes its value as the focus leaves it.
  if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
    focused->clearFocus();
}

void LayoutWindow::done(int result) {
  // The open cell's value is stored first, so the session's close check sees it.
  commitOpenEditor();
  if (!editor_.close()) {
    // The window stays open and the picture is shown again.
    showPicture();
    return;
  }
  QDialog::done(result);
}

// ---------------------------------------------------------------- commands

void LayoutWindow::save() {
  commitOpenEditor();
  editor_.save();
}

void LayoutWindow::backup(LayoutCopy copy) {
  editor_.backup(copy);
}

void LayoutWindow::restore(LayoutCopy copy) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  editor_.restore(copy);
  // Nothing restores the cursor if restore throws.
  QApplication::restoreOverrideCursor();
  // Grids and picture are rebuilt from the restored record.
  showLayout();
}

void LayoutWindow::openAlignment() {
  commitOpenEditor();
  AlignWindow align(
      session_, editor_, [this] { return page_.picture(); }, this);
  align.setGeometry(geometry());
  align.exec();
  // Picks up any change made to the record in the alignment window.
  showLayout();
}

void LayoutWindow::openPrintSample() {
  commitOpenEditor();
  PrintSampleWindow sample(session_, this);
  sample.exec();
}

void LayoutWindow::toggleSampleView() {
  session_.setSampleView(!session_.sampleView());
  // showPicture re-reads the surface and updates the frame title and the menu's check mark for the
  // new mode.
  showPicture();
}

void LayoutWindow::refresh() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The session redraws into the surfaces; showPicture then displays the result under the wait
  // cursor.
  session_.redrawLayout();
  showPicture();
  QApplication::restoreOverrideCursor();
}

} // namespace qm::ui
