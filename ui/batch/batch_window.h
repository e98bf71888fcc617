#pragma once
// frmBatch "Batch Printing": the batch list with its marks, and the toolbar that clears,
// prints, saves, loads and imports it; the memo and the amount are edited in place (F2 or a
// double-click). The rules live in core/batch (the list and its files)
// and core/session/batch_print.h (Print Marked); this window shows them.
#include "core/batch/batch_list.h"

#include <QDialog>

class QTableView;
class QToolBar;

namespace qm::session {
class AccountSession;
}

namespace qm::ui {

class BatchListModel;

class BatchWindow : public QDialog {
  Q_OBJECT
public:
  BatchWindow(session::AccountSession &session, QWidget *parent);

  // Opens the window modally over `parent`; it closes at once when the account's payee file
  // was missing (it is created empty then).
  static void run(session::AccountSession &session, QWidget *parent);

  // False when the window must close at once (see run).
  bool loaded() const { return loaded_; }
  enum class Command { Close, ClearList, PrintMarked, SaveBatch, LoadBatch, ImportCsv };
  // A toolbar button's command; nothing while a run prints.
  void toolbarClicked(Command command);

  void done(int result) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void printMarked();
  void showList();

  session::AccountSession &session_;
  batch::BatchList list_;
  QToolBar *toolbar_;
  BatchListModel *model_;
  QTableView *listView_;
  bool loaded_ = false;
  bool printing_ = false;
  bool stopRequested_ = false; // asked to close while printing: the run ends after this cheque
};

} // namespace qm::ui
