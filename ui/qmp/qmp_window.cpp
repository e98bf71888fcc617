/*
 * Shows and drives the print run over captured cheques. runCapture takes and reads a capture, runs
 * this window modally over its cheques, and settles the capture with the finished run. The window
 * owns a QmpRun that does the printing; the run calls askNotes to open the notes dialog and
 * showView to copy its view into the frames, labels and buttons. While the window is open it owns
 * the session's Qt prompter and gives it back on done or destruction. A two-second timer accepts
 * the window once the run has finished.
 */
#include "ui/qmp/qmp_window.h"

#include "core/qmp/messages.h"
#include "core/session/account_session.h"
#include "core/session/qmp_capture.h"
#include "core/session/qmp_run.h"
#include "ui/app/qt_prompter.h"
#include "ui/app/qt_text.h"
#include "ui/qmp/qmp_notes_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// Each label is recorded in labels by its object name; showView finds it again by that name.
QLabel *makeLabel(const char *name, QWidget *parent, std::map<QString, QLabel *> &labels,
                  bool bold = false) {
  auto *label = new QLabel(parent);
  label->setObjectName(name);
  label->setMinimumWidth(90);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  labels[name] = label;
  return label;
}

// A frame of one cheque: its number on the left, payee, amount and memo beside it.
QGroupBox *chequeFrame(const char *frameName, std::initializer_list<const char *> names,
                       QWidget *parent, std::map<QString, QLabel *> &labels) {
  auto *frame = new QGroupBox(parent);
  frame->setObjectName(frameName);
  auto *grid = new QGridLayout(frame);
  // Exactly four names are read: the number, which spans three rows at the top left, then the bold
  // payee, the amount and the memo.
  auto it = names.begin();
  grid->addWidget(makeLabel(*it++, frame, labels), 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(makeLabel(*it++, frame, labels, true), 0, 1);
  grid->addWidget(makeLabel(*it++, frame, labels), 1, 1);
  grid->addWidget(makeLabel(*it++, frame, labels), 2, 1);
  grid->setColumnStretch(1, 1);
  return frame;
}

} // namespace

QmpWindow::QmpWindow(session::AccountSession &session, std::vector<qmp::CapturedCheque> cheques,
                     QWidget *parent)
    : QDialog(parent), session_(session) {
  setObjectName("frmQMP");
  // No close box: the run closes through Cancel, which asks first while cheques are owed.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setModal(true);

  printedFrame_ = chequeFrame("Frame1", {"Label18", "Label9", "Label10", "Label11"}, this, labels_);
  nextFrame_ = chequeFrame("Frame2", {"Label17", "Label12", "Label13", "Label14"}, this, labels_);
  auto *counts = new QHBoxLayout;
  counts->addWidget(makeLabel("Label4", this, labels_));
  counts->addWidget(makeLabel("Label15", this, labels_));
  counts->addStretch();
  auto *status = makeLabel("Label16", this, labels_);
  status->setWordWrap(true);
  status->setMinimumWidth(360); // the insert-the-next-cheque text on two lines
  // The height is two text lines, so the status line keeps its size as its text changes.
  status->setMinimumHeight(2 * status->fontMetrics().height());

  auto button = [this](const char *name, std::string_view caption) {
    auto *b = new QPushButton(qs(caption), this);
    b->setObjectName(name);
    // With auto-default off, Enter does not press whichever button has focus.
    b->setAutoDefault(false);
    return b;
  };
  next_ = button("cmdNext", qmp::msg::kPrintNext);
  reprint_ = button("cmdReprint", qmp::msg::kReprint);
  cancel_ = button("CancelButton", qmp::msg::kCancel);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(next_);
  buttons->addWidget(reprint_);
  buttons->addStretch();
  buttons->addWidget(cancel_);

  auto *column = new QVBoxLayout(this);
  column->addWidget(printedFrame_);
  column->addWidget(nextFrame_);
  column->addLayout(counts);
  column->addWidget(status);
  column->addLayout(buttons);
  column->setSizeConstraint(QLayout::SetFixedSize);

  // The run is built after the widgets because its callbacks reach showView.
  run_ = std::make_unique<session::QmpRun>(
      session, std::move(cheques), [this] { askNotes(); }, [this] { showView(); });
  connect(next_, &QPushButton::clicked, this, [this] { run_->printNext(); });
  connect(reprint_, &QPushButton::clicked, this, [this] { run_->reprint(); });
  connect(cancel_, &QPushButton::clicked, this, &QmpWindow::reject);
  timer2_ = new QTimer(this);
  timer2_->setObjectName("Timer2");
  timer2_->setInterval(2000);
  connect(timer2_, &QTimer::timeout, this, [this] {
    // The timer runs from the first show; a finished run closes the window only while it is
    // visible.
    if (isVisible() && run_->finished())
      accept();
  });

  // The run's questions and the confirmation belong above this window, which stays above
  // the others.
  qtPrompter_ = dynamic_cast<QtPrompter *>(&session.prompter());
  if (qtPrompter_) {
    promptOwner_ = qtPrompter_->owner();
    qtPrompter_->setOwner(this);
  }
  showView();
}

QmpWindow::~QmpWindow() {
  releasePrompter();
}

// After the first call qtPrompter_ is null, so the call from the destructor after done changes
// nothing.
void QmpWindow::releasePrompter() {
  if (qtPrompter_)
    qtPrompter_->setOwner(promptOwner_);
  qtPrompter_ = nullptr;
}

void QmpWindow::runCapture(session::AccountSession &session, QWidget *parent) {
  const auto taken = session::takeAndRead(session);
  // When nothing is taken, no window opens and nothing is settled.
  if (!taken)
    return;
  QmpWindow window(session, taken->extraction.table.cheques, parent);
  window.exec();
  // The capture is settled with the run however the window was closed.
  session::settleCapture(session, *taken, window.run());
}

void QmpWindow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The window is centred on its screen at every show.
  if (const QScreen *screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  // started_ keeps the timer start and the first print to the first show only.
  if (started_)
    return;
  started_ = true;
  timer2_->start();
  // The first cheque prints as the window opens, once it is on the screen.
  QTimer::singleShot(0, this, [this] {
    if (isVisible())
      run_->start();
  });
}

void QmpWindow::reject() {
  // The window closes only when the run agrees to close.
  if (run_->close())
    QDialog::reject();
}

void QmpWindow::done(int result) {
  // The timer is stopped so it can't accept a window that is already closing.
  timer2_->stop();
  releasePrompter(); // what is said about the capture afterwards shows over the main window
  QDialog::done(result);
}

// The notes dialog is given the view's printed cheque, and this window is raised first so the
// dialog opens above it.
void QmpWindow::askNotes() {
  QmpNotesWindow notes(session_, run_->view().printed, this);
  raise();
  notes.exec();
}

void QmpWindow::showView() {
  const auto &view = run_->view();
  setWindowTitle(qs(view.caption));
  printedFrame_->setTitle(qs(view.printedTitle));
  nextFrame_->setTitle(qs(view.nextTitle));
  // Maps each label name from the constructor to its text in the view.
  const std::pair<const char *, const std::string *> texts[] = {
      {"Label18", &view.printed.number}, {"Label9", &view.printed.payee},
      {"Label10", &view.printed.amount}, {"Label11", &view.printed.memo},
      {"Label17", &view.next.number},    {"Label12", &view.next.payee},
      {"Label13", &view.next.amount},    {"Label14", &view.next.memo},
      {"Label4", &view.remainingLabel},  {"Label15", &view.remaining},
      {"Label16", &view.status}};
  for (const auto &[name, text] : texts)
    labels_[name]->setText(qs(*text));
  printedFrame_->setVisible(view.printedShown);
  nextFrame_->setVisible(view.nextShown);
  // An empty cancel caption falls back to the standard one.
  cancel_->setText(
      qs(view.cancelCaption.empty() ? std::string(qmp::msg::kCancel) : view.cancelCaption));
  // Nothing may start while a cheque prints, Cancel included.
  cancel_->setEnabled(!run_->printing());
  next_->setEnabled(view.nextEnabled);
  reprint_->setEnabled(view.reprintEnabled);
  // Reprint takes the focus before Next when both are enabled.
  if (view.reprintEnabled)
    reprint_->setFocus();
  else if (view.nextEnabled)
    next_->setFocus();
}

} // namespace qm::ui
