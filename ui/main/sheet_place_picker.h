#pragma once
// Below Print, on stock with three cheques a sheet: the place the next cheque prints at
// ("Sheet place: middle") and a box to pick another place for that one cheque. A toolbar row
// of its own, so that the commands' row keeps every command in view; hidden while the account
// prints one cheque a page.
#include "core/session/account_session.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QMainWindow;
class QToolBar;

namespace qm::ui {

class SheetPlacePicker : public QWidget {
public:
  // Added to `window` as a toolbar row under the commands' row.
  SheetPlacePicker(session::AccountSession &session, QMainWindow &window);

  // The session's sheet setting and next place, as they are now.
  void showPlace();
  QComboBox *placeBox() const { return places_; }
  QLabel *placeLabel() const { return label_; }

private:
  session::AccountSession &session_;
  QLabel *label_;
  QComboBox *places_;
  QToolBar *bar_;
};

} // namespace qm::ui
