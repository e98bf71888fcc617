#pragma once
// The cheque face's entry fields bound to the open account: every typing, entering and
// leaving of a field goes to the session as its verb, and the cheque in progress is shown
// back on the fields. The calendar and the next-number box open from the face.
#include "core/app/clock.h"
#include "core/session/account_session.h"
#include "ui/main/cheque_face.h"

#include <QObject>
#include <functional>

class QKeyEvent;
class QMainWindow;
class QToolBar;

namespace qm::ui {

class CalendarWindow;

class FieldBinding : public QObject {
public:
  // `focusNext` moves the focus on as Tab does (Enter in a field).
  FieldBinding(session::AccountSession &session, const ChequeFaceWidgets &face, QMainWindow &window,
               std::function<void()> focusNext);

  // The cheque in progress onto the fields (without running their handlers).
  void showEntry();
  // The payee drop-down's entries, then the cheque.
  void showDropDown();
  // A command started by a key leaves the focus where it was: the field being edited runs
  // its leaving rules now, as a click on a button would run them. False when it refused.
  bool commitFocusedField();
  // What was typed last in the payee box counts, also when it has not been left yet.
  void takeTypedPayee();
  // Moving onto the toolbar leaves the field being edited for the payee box.
  void watchToolbar(QToolBar *toolbar);
  void setToday(app::CivilDate today);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void connectFields();
  bool fieldFocusEvent(QObject *watched, QEvent *event);
  bool leaveField(QObject *field);
  bool fieldKeyEvent(QObject *watched, QKeyEvent *event);
  void nextNumberClicked();
  void openCalendar();

  session::AccountSession &session_;
  ChequeFaceWidgets face_;
  QMainWindow &window_;
  QToolBar *toolbar_ = nullptr;
  std::function<void()> focusNext_;
  CalendarWindow *calendar_ = nullptr; // made when first opened
  app::CivilDate today_;
};

} // namespace qm::ui
