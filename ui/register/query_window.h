#pragma once
// frmQuery: searches the register by date, payee, amount, memo or number, lists what it
// found with the total paid, and prints the result as a register report.
#include "core/register/register_search.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace qm::session {
class AccountSession;
}

namespace qm::ui {

class QueryWindow : public QDialog {
  Q_OBJECT
public:
  QueryWindow(session::AccountSession &session, QWidget *parent);

  void cmdSearch();
  void cmdPrint();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  reg::SearchBy chosen() const;
  void showRows();
  void sortByColumn(int column);

  session::AccountSession &session_;
  reg::SearchResult result_;
  reg::ColumnSort sort_ = reg::resultColumnSort();
  QRadioButton *option1_[5];
  QLabel *label1_;
  QLineEdit *txtfind_;
  QCheckBox *check1_;
  QPushButton *cmdPrint_;
  QTreeWidget *listView1_;
  QLabel *panel1_, *panel2_;
};

} // namespace qm::ui
