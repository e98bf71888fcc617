#pragma once
// frmFPayees: the payee editor. A list of the account's payees with a tick for the ones the
// main window's drop-down offers; add, edit, delete and reorder them, put one into the
// cheque, print the list, back it up and restore it. Closing saves the list.
#include "core/payees/payee_editing.h"
#include "core/session/account_session.h"

#include <QDialog>
#include <map>

class QLabel;
class QMenu;
class QTableView;
class QToolBar;

namespace qm::ui {

class PayeeListModel;
class RecordsStrip;

class PayeeEditorWindow : public QDialog {
  Q_OBJECT
public:
  PayeeEditorWindow(session::AccountSession &session, QWidget *parent);

  // The commands, as the toolbar, the menu and the keys give them.
  void addPayee();
  void editPayee();
  void deletePayee();
  void moveUp();
  void moveDown();
  void makeACheck();
  void printList();
  void backupList();
  void restoreList();
  // The record menu below the "Records" strip (Alt+R), "Edit " its default.
  void openRecordMenu();
  // Clicking the "Payee " header.
  void sortByPayee();

  const payees::PayeeEditing &editing() const { return editing_; }
  QString statusTip() const;
  QString recordsPanel() const;

  // Closing by any way saves the list (the window's close box too).
  void done(int result) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildToolbar();
  void buildMenu();
  // The list shown anew from the entries, then the toolbar and the menu enabled to match.
  void showList();
  void updateControls();
  void showTip(std::string_view tip);
  void openDialog(payees::PayeeDialog dialog);
  bool listMousePressed(QMouseEvent *event);

  session::AccountSession &session_;
  payees::PayeeEditing editing_;
  RecordsStrip *strip_;
  QToolBar *toolbar_;
  PayeeListModel *model_;
  QTableView *list_;
  QLabel *tipPanel_;
  QLabel *countPanel_;
  QMenu *menu_ = nullptr;
  std::map<QString, QAction *> buttons_;   // toolbar, by caption
  std::map<QString, QAction *> menuItems_; // by control name
  bool pasted_ = false;                    // pastedata: Make a check filled the cheque
  bool showing_ = false; // the list is being filled: its changes are not the user's
  bool sortAscending_ = false;
  bool closed_ = false;
};

} // namespace qm::ui
