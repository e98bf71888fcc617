/*
 * Shows a frameless modal notice that closes itself after kShownMs through a single-shot timer, or
 * sooner on any mouse press or key press it receives; showWaitNotice blocks in exec until then.
 */
#include "ui/app/wait_notice.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace qm::ui {
namespace {

constexpr int kShownMs = 500;

class WaitNotice : public QDialog {
public:
  explicit WaitNotice(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("frmWait");
    auto *text = new QLabel("Printing, please wait...", this);
    text->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(text);
    setStyleSheet("QDialog { border: 1px solid palette(dark); }");
    // The timer is parented to the dialog, so it is destroyed along with the dialog.
    QTimer::singleShot(kShownMs, this, &QDialog::accept);
  }

protected:
  void mousePressEvent(QMouseEvent *) override { accept(); }
  void keyPressEvent(QKeyEvent *) override { accept(); }
};

} // namespace

void showWaitNotice(QWidget *owner) {
  // A stack object: exec returns after accept, and the dialog is destroyed when the function
  // returns.
  WaitNotice notice(owner);
  notice.exec();
}

} // namespace qm::ui
