/*
 * Builds the alignment dialog around a `SheetAlignment` taken from the layout editor. Placement
 * buttons, offset or margin boxes and the page-size choice each change that alignment.
 * `placementDone` then tells the editor, reshows every box from the alignment and redraws the page
 * picture. Hover hints live in a map from widget to two text functions, shown in the two status
 * panes by the event filter. The same filter turns presses on the page picture into a redraw or a
 * context menu.
 */
#include "ui/layout/align_window.h"

#include "core/app/plain_text.h"
#include "core/app/twips.h"
#include "core/layout/messages.h"
#include "ui/app/form_boxes.h"
#include "ui/app/qt_text.h"
#include "ui/layout/print_sample_window.h"
#include "ui/layout/sheet_places_box.h"
#include "ui/layout/turned_page.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::ui {
namespace msg = layout::msg;
using app::pixelsOf;

namespace {
// A placement button's picture: the sheet as the page picture shows it (the front edge up)
// and the cheque on it, along the sheet when printed in landscape, across it when upright.
QIcon placementIcon(int button) {
  // Buttons 2–4 and 7 upward are landscape; 1, 5 and 6 are upright. Column 0 holds 3, 7 and 5,
  // column 2 holds 4, 9 and 6, and every other button is column 1, matching the grids built in
  // `buildPlacements`.
  const bool landscape = button >= 2 && button <= 4 ? true : button >= 7;
  const int column = (button == 3 || button == 7 || button == 5)   ? 0
                     : (button == 4 || button == 9 || button == 6) ? 2
                                                                   : 1;
  QPixmap icon(36, 44);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setPen(QColor(0x70, 0x70, 0x70));
  painter.setBrush(Qt::white);
  // The sheet outline fills the 36×44 picture but for a 2-pixel border.
  painter.drawRect(2, 2, 31, 39);
  painter.setBrush(QColor(0x4A, 0x7D, 0xB8));
  painter.setPen(Qt::NoPen);
  if (landscape) {
    const bool front = button >= 7;
    // Landscape: a narrow 7×17 strip at x = 4 + 10·column, high (y 4) for the front-feed row 7–9
    // and low (y 22) for 2–4. Button 9 gives x 24, y 4.
    painter.drawRect(4 + column * 10, front ? 4 : 22, 7, 17);
  } else {
    // Upright: a wide 17×8 strip along the bottom (y 30), at x 4, 10 or 15 for left, centre or
    // right.
    painter.drawRect(column == 0 ? 4 : column == 2 ? 15 : 10, 30, 17, 8);
  }
  return QIcon(icon);
}

QLineEdit *inchBox(const char *name, QWidget *parent) {
  auto *box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(pixelsOf(1000));
  return box;
}
} // namespace

AlignWindow::AlignWindow(session::AccountSession &session, session::LayoutEditorSession &editor,
                         std::function<QImage()> pagePicture, QWidget *parent)
    : QDialog(parent), session_(session), editor_(editor), pagePicture_(std::move(pagePicture)),
      boxes_(new FormBoxes(this)), placements_(new QButtonGroup(this)), page_(new QLabel(this)),
      status_(new QLabel(this)), statusSecond_(new QLabel(this)) {
  setObjectName("frmLayoutAlign");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowTitle(qs(session_.store().documentWord + std::string(msg::kAlignmentTitleTail)));
  // Every box and button works on this alignment; the editor hears of each change through
  // `placementDone`.
  alignment_.emplace(editor_.alignment());

  page_->setObjectName("Picture3");
  page_->setFixedSize(pixelsOf(3400), pixelsOf(4400));
  page_->setFrameShape(QFrame::Box);
  page_->setAlignment(Qt::AlignCenter);
  // The filter gives `page_` its hint and handles its mouse presses (menu on right button, redraw
  // otherwise).
  page_->installEventFilter(this);
  auto *front = new QLabel(qs(msg::kFrontFeed), this);
  auto *rear = new QLabel(qs(msg::kRearFeed), this);
  for (auto *caption : {front, rear}) {
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    // Long feed captions wrap instead of widening the page column beyond the page plus a margin.
    caption->setMaximumWidth(page_->width() + pixelsOf(600));
  }
  auto *pageColumn = new QVBoxLayout;
  pageColumn->addWidget(front);
  pageColumn->addWidget(page_, 0, Qt::AlignHCenter);
  pageColumn->addWidget(rear);
  pageColumn->addStretch();

  auto *controls = new QVBoxLayout;
  controls->addWidget(buildPlacements());
  controls->addWidget(buildPrecise());
  controls->addWidget(buildPage());
  controls->addWidget(new SheetPlacesBox(
      session_, *boxes_, [this] { refresh(); }, this));
  controls->addStretch();

  auto *close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  auto *print = new QPushButton(qs(layout::msg::kPrintSampleCaption), this);
  print->setObjectName("cmdPrint");
  auto *restoreButton = new QPushButton("Restore", this);
  restoreButton->setObjectName("cmdRestore");
  restoreButton->setToolTip(qs(msg::kRestoreHelp));
  // The boxes took every change as it was made: Close only closes.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(print, &QPushButton::clicked, this, &AlignWindow::printSample);
  connect(restoreButton, &QPushButton::clicked, this, &AlignWindow::restore);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(restoreButton);
  buttons->addWidget(print);
  buttons->addWidget(close);

  auto *statusBar = new QStatusBar(this);
  statusBar->setSizeGripEnabled(false);
  status_->setObjectName("StatusBar1");
  statusBar->addWidget(status_, 3);
  statusBar->addWidget(statusSecond_, 1);

  auto *body = new QHBoxLayout;
  body->addLayout(controls);
  body->addSpacing(pixelsOf(200));
  body->addLayout(pageColumn);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);
  layout->addWidget(statusBar);

  hint(close, [] { return qs(msg::kCloseHelp); }, {});
  hint(print, [] { return qs(msg::kPrintSampleHelp); }, {});
  hint(restoreButton, [] { return qs(msg::kRestoreHelp); }, {});
  hint(
      page_, [] { return qs(msg::kPageHelp); },
      [this] { return qs(msg::kOrientationHead) + qs(session_.layout().orientationText()); });
  hint(this, [] { return qs(msg::kF1Help); }, {});

  // Offset and margin widgets share grid cells, so one set must be hidden from the start;
  // `byMargins_` starts unchecked, matching `false`.
  showByMargins(false);
  showBoxes();
  refresh();
  status_->setText(qs(msg::kF1Help));
}

QWidget *AlignWindow::buildPlacements() {
  const std::string &word = session_.store().documentWord;
  const std::string saved = session_.layout().orientationText();
  auto *frames = new QWidget(this);
  auto *column = new QVBoxLayout(frames);
  column->setContentsMargins(0, 0, 0, 0);
  // Builds one group of tool buttons from rows of placement numbers. A button's place in its row
  // gives its Left/Center/Right caption, and its number becomes its id in `placements_`, which
  // `idClicked` hands to `choose`.
  auto frame = [&](const std::string &caption, std::vector<std::vector<int>> rows) {
    auto *box = new QGroupBox(qs(word + caption), frames);
    auto *grid = new QGridLayout(box);
    for (int r = 0; r < int(rows.size()); ++r)
      for (int c = 0; c < int(rows[r].size()); ++c) {
        const int number = rows[r][c];
        // The help text is taken once here, so it describes the layout as it stood when the window
        // was built.
        const auto place =
            layout::placementFor(number, session_.layout(), session_.locale().decimalSeparator);
        auto *button = new QToolButton(box);
        button->setObjectName(QString("Option1_%1").arg(number));
        button->setText(c == 0 ? "Left" : c == 1 ? "Center" : "Right");
        button->setIcon(placementIcon(number));
        button->setIconSize(QSize(36, 44));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setMinimumWidth(pixelsOf(1000));
        placements_->addButton(button, number);
        grid->addWidget(button, r, c);
        hint(
            button, [help = place.help()] { return qs(help); },
            [saved] { return qs(msg::kLastSaved) + qs(saved); });
      }
    column->addWidget(box);
  };
  // Rows 7-8-9 over 3-2-4 and the upright row 5-1-6 put the numbers in the same columns that
  // `placementIcon` draws.
  frame(std::string(msg::kLandscapeFrameTail), {{7, 8, 9}, {3, 2, 4}});
  frame(std::string(msg::kPortraitFrameTail), {{5, 1, 6}});
  // Only a click, Space or the arrows choose: a button that merely takes the focus (Tab)
  // leaves the fine alignment as it is.
  connect(placements_, &QButtonGroup::idClicked, this, &AlignWindow::choose);
  return frames;
}

QWidget *AlignWindow::buildPrecise() {
  auto *box = new QGroupBox("Precise alignment (inch)", this);
  byMargins_ = new QCheckBox("Align by margins ", box);
  byMargins_->setObjectName("Check1");
  offsetXLabel_ = new QLabel("Offset X", box);
  offsetYLabel_ = new QLabel("Offset Y", box);
  rightLabel_ = new QLabel("Right ", box);
  topLabel_ = new QLabel(box);
  offsetX_ = inchBox("Text3", box);
  offsetY_ = inchBox("Text4", box);
  right_ = inchBox("Text2", box);
  top_ = inchBox("Text1", box);
  auto *refreshButton = new QPushButton("Refresh", box);
  refreshButton->setObjectName("cmdRefresh");
  connect(refreshButton, &QPushButton::clicked, this, &AlignWindow::refresh);
  auto *grid = new QGridLayout(box);
  grid->addWidget(byMargins_, 0, 0, 1, 3);
  grid->addWidget(offsetXLabel_, 1, 0);
  // Each label and box pair shares a cell with its counterpart; `showByMargins` keeps only one of
  // each pair visible.
  grid->addWidget(rightLabel_, 1, 0);
  grid->addWidget(offsetX_, 1, 1);
  grid->addWidget(right_, 1, 1);
  grid->addWidget(offsetYLabel_, 2, 0);
  grid->addWidget(topLabel_, 2, 0);
  grid->addWidget(offsetY_, 2, 1);
  grid->addWidget(top_, 2, 1);
  // Refresh spans both box rows in the third column, which takes the spare width.
  grid->addWidget(refreshButton, 1, 2, 2, 1);
  grid->setColumnStretch(2, 1);
  connect(byMargins_, &QCheckBox::toggled, this, &AlignWindow::showByMargins);

  boxes_->selectAllOnFocus(box);
  boxes_->numericOnly(offsetX_, true);
  boxes_->numericOnly(offsetY_, true);
  boxes_->numericOnly(right_);
  boxes_->numericOnly(top_);
  for (auto *offset : {offsetX_, offsetY_})
    connect(offset, &QLineEdit::textEdited, this, [offset](const QString &text) {
      const QString kept = qs(app::dropInnerMinus(ss(text)));
      if (kept != text)
        offset->setText(kept);
    });
  // Leaving a box hands its text to the matching `SheetAlignment` setter through `leaveBox`.
  boxes_->onLeave(offsetX_, [this] { leaveBox(offsetX_, &layout::SheetAlignment::setOffsetX); });
  boxes_->onLeave(offsetY_, [this] { leaveBox(offsetY_, &layout::SheetAlignment::setOffsetY); });
  boxes_->onLeave(right_, [this] { leaveBox(right_, &layout::SheetAlignment::setRight); });
  boxes_->onLeave(top_, [this] { leaveBox(top_, &layout::SheetAlignment::setTop); });
  byMargins_->installEventFilter(this); // the mouse over it gives it the focus

  hint(
      right_, [] { return qs(msg::kRightHelp); },
      [this] { return qs(msg::kLastSaved) + qs(session_.layout().marginRight); });
  // `marginTop` is read at hover time, unlike the placement buttons' saved text.
  hint(
      top_, [] { return qs(msg::kTopHelp); },
      [this] { return qs(msg::kLastSaved) + qs(session_.layout().marginTop); });
  hint(offsetX_, [] { return qs(msg::kOffsetXHelp); }, {});
  hint(offsetY_, [] { return qs(msg::kOffsetYHelp); }, {});
  hint(refreshButton, [] { return qs(msg::kRefreshHelp); }, {});
  return box;
}

QWidget *AlignWindow::buildPage() {
  auto *box = new QGroupBox("Sample page", this);
  letter_ = new QRadioButton("Letter", box);
  letter_->setObjectName("Option2_0");
  a4_ = new QRadioButton("A4", box);
  a4_->setObjectName("Option2_1");
  auto *apply = new QPushButton("Apply", box);
  apply->setObjectName("cmdPageApply");
  apply->setToolTip(qs(msg::kApplyPageHelp));
  auto *row = new QHBoxLayout(box);
  row->addWidget(letter_);
  row->addWidget(a4_);
  row->addStretch();
  row->addWidget(apply);
  // Choosing Letter or A4 only chooses the page on the alignment; Apply separately calls
  // `applyPage`.
  connect(letter_, &QRadioButton::clicked, this, [this] {
    alignment_->choosePage(layout::PageSize::Letter);
    placementDone();
  });
  connect(a4_, &QRadioButton::clicked, this, [this] {
    alignment_->choosePage(layout::PageSize::A4);
    placementDone();
  });
  connect(apply, &QPushButton::clicked, this, &AlignWindow::applyPage);
  hint(apply, [] { return qs(msg::kApplyPageHelp); }, {});
  return box;
}

void AlignWindow::hint(QWidget *widget, std::function<QString()> first,
                       std::function<QString()> second) {
  // A second call for the same widget replaces its texts; the dialog itself is also registered, so
  // hovering it shows the F1 hint.
  hints_[widget] = {std::move(first), std::move(second)};
  widget->installEventFilter(this);
}

bool AlignWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Enter) {
    if (watched == byMargins_)
      byMargins_->setFocus(Qt::MouseFocusReason);
    if (const auto it = hints_.find(watched); it != hints_.end()) {
      status_->setText(it->second.first());
      // A widget without a second text clears the second pane instead of leaving the previous one.
      statusSecond_->setText(it->second.second ? it->second.second() : QString());
    }
  } else if (watched == page_ && event->type() == QEvent::MouseButtonPress) {
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() == Qt::RightButton) {
      QMenu menu(this);
      QAction *refreshItem = menu.addAction("Refresh", this, &AlignWindow::refresh);
      menu.setDefaultAction(refreshItem);
      menu.addAction(qs(layout::msg::kPrintSampleCaption), this, &AlignWindow::printSample);
      // Cancel has no slot: choosing it only closes the menu.
      menu.addAction("Cancel");
      menu.addAction("Close", this, &QDialog::accept);
      menu.exec(mouse->globalPosition().toPoint());
    } else {
      // Any press other than the right button on the page redraws it.
      refresh();
    }
    // Every press on the page is consumed here, so `QLabel` never sees it.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

QAbstractButton *AlignWindow::placementButton(int button) const {
  return placements_->button(button);
}

QString AlignWindow::statusText() const {
  return status_->text();
}

void AlignWindow::showByMargins(bool byMargins) {
  for (QWidget *offsetPart :
       std::initializer_list<QWidget *>{offsetXLabel_, offsetYLabel_, offsetX_, offsetY_})
    offsetPart->setVisible(!byMargins);
  for (QWidget *marginPart : std::initializer_list<QWidget *>{rightLabel_, topLabel_, right_, top_})
    marginPart->setVisible(byMargins);
}

void AlignWindow::showBoxes() {
  const auto &placement = alignment_->placement();
  // A placement number with no button leaves the buttons as they are.
  if (QAbstractButton *button = placements_->button(placement.button))
    button->setChecked(true);
  // The lower margin box reads Top for landscape placements and Bottom for upright ones.
  topLabel_->setText(qs(placement.landscape ? msg::kTopLabel : msg::kBottomLabel));
  offsetX_->setText(qs(alignment_->offsetXBox()));
  offsetY_->setText(qs(alignment_->offsetYBox()));
  right_->setText(qs(alignment_->rightBox()));
  top_->setText(qs(alignment_->topBox()));
  (alignment_->pageSize() == layout::PageSize::A4 ? a4_ : letter_)->setChecked(true);
}

void AlignWindow::leaveBox(QLineEdit *box,
                           bool (layout::SheetAlignment::*set)(const std::string &)) {
  // On refused text the boxes show the alignment's values again and the focus returns to the box;
  // the editor is not told.
  if (!((*alignment_).*set)(ss(box->text()))) {
    showBoxes();
    FormBoxes::refocus(box);
    return;
  }
  placementDone();
}

void AlignWindow::placementDone() {
  // The editor hears first, then the boxes show the alignment's values, then the page is drawn
  // again.
  editor_.placementChanged();
  showBoxes();
  refresh();
}

void AlignWindow::choose(int button) {
  alignment_->choose(button);
  placementDone();
}

void AlignWindow::applyPage() {
  alignment_->applyPage();
  placementDone();
}

void AlignWindow::restore() {
  // The editor resets the alignment itself; no `placementChanged` follows here.
  editor_.restorePlacement(*alignment_);
  showBoxes();
  refresh();
}

void AlignWindow::printSample() {
  // The sample window runs modally on the same session.
  PrintSampleWindow sample(session_, this);
  sample.exec();
}

void AlignWindow::refresh() {
  // The wait cursor is matched by the restore at the end, around building the picture.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Three a sheet print upright: the page shows the sheet's places rather than one cheque.
  const bool threeUp = session_.sheet().settings().threeUp;
  // With three-up the sheet's places are drawn at the page's width and shown upright; otherwise
  // the last preview is turned by the layout's landscape flag. Both are fitted to the label's
  // content size.
  const QImage turned =
      threeUp
          ? turnedPage(sheetPlacesPicture(session_, page_->contentsRect().width()), false,
                       page_->contentsRect().size())
          : turnedPage(pagePicture_(), session_.layout().landscape, page_->contentsRect().size());
  page_->setPixmap(QPixmap::fromImage(turned));
  QApplication::restoreOverrideCursor();
}

} // namespace qm::ui
