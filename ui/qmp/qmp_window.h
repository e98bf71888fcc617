#pragma once
// frmQMP: the captured cheques printed one after the other. The window shows the run of
// core/session/qmp_run.h (the cheque printing and the next one, the count, the status) and
// hands its buttons to it; it is kept above the financial program's windows, and the
// questions and the confirmation of the run show above it.
#include "core/qmp/captured_cheque.h"

#include <QDialog>
#include <map>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace qm::session {
class AccountSession;
class QmpRun;
} // namespace qm::session

namespace qm::ui {

class QtPrompter;

class QmpWindow : public QDialog {
  Q_OBJECT
public:
  QmpWindow(session::AccountSession &session, std::vector<qmp::CapturedCheque> cheques,
            QWidget *parent);
  ~QmpWindow() override;

  // The watch found a capture: it is taken and read, its cheques printed in this window,
  // and the capture settled when the window has closed.
  static void runCapture(session::AccountSession &session, QWidget *parent);

  const session::QmpRun &run() const { return *run_; }
  // "Cancel" / "&Close" / Escape: the run says whether the window may close.
  void reject() override;
  void done(int result) override;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void showView();
  void askNotes();
  // The Prompter's questions go back over the window they came over before.
  void releasePrompter();

  session::AccountSession &session_;
  std::unique_ptr<session::QmpRun> run_;
  std::map<QString, QLabel *> labels_;
  QGroupBox *printedFrame_;
  QGroupBox *nextFrame_;
  QPushButton *cancel_;
  QPushButton *reprint_;
  QPushButton *next_;
  QTimer *timer2_;
  QtPrompter *qtPrompter_ = nullptr; // the desktop's Prompter, shown over this window
  QWidget *promptOwner_ = nullptr;   // its owner before
  bool started_ = false;
};

} // namespace qm::ui
