#pragma once
// frmFPayeesAdd: the payee dialog of the payee editor's Add and Edit. Its boxes follow the
// payee dialog rules of core; OK stores the entry in the editor's list or says why not.
#include "core/app/locale.h"
#include "core/app/prompter.h"
#include "core/payees/payee_editing.h"

#include <QDialog>

#include <array>

class QGridLayout;
class QLineEdit;

namespace qm::ui {

class FormBoxes;

class PayeeDialogWindow : public QDialog {
  Q_OBJECT
public:
  struct Context {
    payees::PayeeEditing &editing;
    std::string currencyMark;
    app::Locale locale;
    app::Prompter &prompter;
  };
  PayeeDialogWindow(Context context, payees::PayeeDialog dialog, QWidget *parent);

  // OKButton: true when the entry was stored and the dialog closed.
  bool okClicked();

private:
  void takeBoxes();
  void showValues();
  QLineEdit *addBox(QGridLayout &grid, const char *name, const QString &caption);

  Context context_;
  payees::PayeeDialog dialog_;
  FormBoxes *boxes_;
  QLineEdit *text4_ = nullptr; // "Index (position)"
  QLineEdit *text1_ = nullptr; // "Payee name"
  QLineEdit *text2_ = nullptr; // "Memo (account)"
  QLineEdit *text3_ = nullptr; // "Estimated amount"
  // "Line 1" .. "Line 4" of the address
  std::array<QLineEdit *, payees::kAddressLineCount> addressLines_{};
};

} // namespace qm::ui
