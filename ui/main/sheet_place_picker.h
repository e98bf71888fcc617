#pragma once
// Beside Print, on stock with three cheques a sheet: the place the next cheque prints at
// ("Sheet place: middle") and a box to pick another place for that one cheque. Hidden while
// the account prints one cheque a page.
#include "core/session/account_session.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QToolBar;

namespace qm::ui {

class SheetPlacePicker : public QWidget {
public:
  // Added at the end of `toolbar`.
  SheetPlacePicker(session::AccountSession &session, QToolBar *toolbar);

  // The session's sheet setting and next place, as they are now.
  void showPlace();
  QComboBox *placeBox() const { return places_; }
  QLabel *placeLabel() const { return label_; }

private:
  session::AccountSession &session_;
  QLabel *label_;
  QComboBox *places_;
  QAction *action_;
};

} // namespace qm::ui
