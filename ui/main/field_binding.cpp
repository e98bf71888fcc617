/*
 * Connects the cheque face's widgets to the AccountSession. textEdited signals send each user edit
 * to the session. An event filter turns focus changes into the session's enter and leave verbs,
 * and sorts key presses into Alt commands, Enter-as-Tab, amount filtering and payee
 * auto-completion. showEntry goes the other way and writes the session's cheque back onto the
 * fields. It also lays out the date row again, keeping label4, text4 and the calendar button in
 * line after the date box.
 */
#include "ui/main/field_binding.h"

#include "core/app/twips.h"
#include "core/cheque/entry_fields.h"
#include "ui/app/calendar_window.h"
#include "ui/app/cheque_canvas.h"
#include "ui/app/key_filter.h"
#include "ui/app/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

namespace qm::ui {
namespace {

// Setting identical text would move the caret to the end and clear the selection, so the text is
// set only when it differs.
void setTextKeepingCaret(QLineEdit *box, const std::string &text) {
  const QString wanted = qs(text);
  if (box->text() != wanted)
    box->setText(wanted);
}

} // namespace

FieldBinding::FieldBinding(session::AccountSession &session, const ChequeFaceWidgets &face,
                           QMainWindow &window, std::function<void()> focusNext)
    : QObject(&window), session_(session), face_(face), window_(window),
      focusNext_(std::move(focusNext)) {
  // Both the combo and its line edit are watched. fieldFocusEvent ignores the combo's focus
  // events, and chkNo is watched only for clicks.
  for (QObject *watched :
       {static_cast<QObject *>(face_.chkNo), static_cast<QObject *>(face_.payTo),
        static_cast<QObject *>(face_.payTo->lineEdit()), static_cast<QObject *>(face_.amount),
        static_cast<QObject *>(face_.chkDate), static_cast<QObject *>(face_.text4),
        static_cast<QObject *>(face_.forAcc)})
    watched->installEventFilter(this);
  for (QLineEdit *note : face_.notes)
    note->installEventFilter(this);
  connectFields();
}

void FieldBinding::connectFields() {
  using layout::ChequeFace;
  // textEdited fires only for the user's edits, not for setText, so showEntry writing the cheque
  // back does not send it to the session again.
  const auto typedInto = [this](QLineEdit *box, std::string ChequeFace::*field) {
    connect(box, &QLineEdit::textEdited, this,
            [this, field](const QString &text) { session_.typed(field, ss(text)); });
  };
  typedInto(face_.payTo->lineEdit(), &ChequeFace::payee);
  typedInto(face_.forAcc, &ChequeFace::memo);
  typedInto(face_.chkDate, &ChequeFace::dateText);
  typedInto(face_.text4, &ChequeFace::partialYear);
  // The amount goes through setAmount rather than `typed`, and the notes carry their index.
  connect(face_.amount, &QLineEdit::textEdited, this,
          [this](const QString &text) { session_.setAmount(ss(text)); });
  for (int i = 0; i < 3; ++i)
    connect(face_.notes[i], &QLineEdit::textEdited, this,
            [this, i](const QString &text) { session_.typedNote(i, ss(text)); });
  // textActivated fires when a payee is chosen from the list, as opposed to typed.
  connect(face_.payTo, &QComboBox::textActivated, this,
          [this](const QString &payee) { session_.pickPayee(ss(payee)); });
  connect(face_.cmdCal, &QPushButton::clicked, this, [this] { openCalendar(); });
}

void FieldBinding::showDropDown() {
  // The list is rebuilt from the session's drop-down. showEntry then puts the cheque's payee back
  // into the edit text.
  face_.payTo->clear();
  for (const auto &payee : session_.dropDown().entries())
    face_.payTo->addItem(qs(payee));
  showEntry();
}

void FieldBinding::takeTypedPayee() {
  session_.typed(&layout::ChequeFace::payee, ss(face_.payTo->currentText()));
}

void FieldBinding::watchToolbar(QToolBar *toolbar) {
  toolbar_ = toolbar;
  toolbar->installEventFilter(this);
}

void FieldBinding::setToday(app::CivilDate today) {
  today_ = today;
  if (calendar_)
    calendar_->setToday(today);
}

void FieldBinding::showEntry() {
  const auto &entry = session_.cheque();
  const auto &f = entry.face;
  if (face_.payTo->currentText() != qs(f.payee))
    face_.payTo->setEditText(qs(f.payee));
  setTextKeepingCaret(face_.amount, f.amountText);
  setTextKeepingCaret(face_.chkDate, f.dateText);
  setTextKeepingCaret(face_.text4, f.partialYear);
  setTextKeepingCaret(face_.forAcc, f.memo);
  for (int i = 0; i < 3; ++i)
    setTextKeepingCaret(face_.notes[i], f.notes[i]);
  face_.amountWord->setText(qs(session_.cheque().amountWord));
  face_.amountWord2->setText(qs(session_.cheque().amountWord2));
  face_.chkNo->setText(qs(session_.cheque().nextNumber));
  face_.label9->setText(qs(session_.cheque().codedNumber));
  const auto &d = session_.cheque().dateFields;
  // chkDateWidth is in twips and is divided by kTwipsPerPixel, with any fraction dropped.
  face_.chkDate->setFixedWidth(static_cast<int>(d.chkDateWidth / app::kTwipsPerPixel));
  // This must follow the width change, because showDateIndicator reads the date box's geometry.
  showDateIndicator(face_, session_.shownDateIndicator());
  face_.label4->setVisible(d.label4Visible);
  face_.label4->setText(qs(d.label4));
  // Label4 follows the date box, Text4 follows Label4, and the calendar button follows whichever
  // is last and visible, so these moves must run in this order.
  face_.label4->move(face_.chkDate->x() + face_.chkDate->width(), face_.label4->y());
  face_.text4->setVisible(d.text4Visible);
  face_.text4->move(face_.label4->x() + face_.label4->width(), face_.text4->y());
  const QWidget *lastDateField = d.text4Visible    ? static_cast<QWidget *>(face_.text4)
                                 : d.label4Visible ? static_cast<QWidget *>(face_.label4)
                                                   : face_.chkDate;
  // The calendar button goes 6 pixels to the right of the last visible date field.
  face_.cmdCal->move(lastDateField->x() + lastDateField->width() + 6, face_.cmdCal->y());
}

bool FieldBinding::eventFilter(QObject *watched, QEvent *event) {
  // Moving focus to the payee box makes the edited field lose focus, so its leaving rules run
  // before a toolbar command.
  if (watched == toolbar_ && event->type() == QEvent::Enter && !session_.cheque().payeeHasFocus &&
      face_.payTo->isVisible())
    face_.payTo->setFocus(); // the field left runs its own Lost-focus handling
  // A left click on the number label is used up here and opens the editor.
  if (watched == face_.chkNo && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    nextNumberClicked();
    return true;
  }
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
    return fieldFocusEvent(watched, event);
  if (event->type() == QEvent::KeyPress)
    return fieldKeyEvent(watched, static_cast<QKeyEvent *>(event));
  return QObject::eventFilter(watched, event);
}

bool FieldBinding::fieldFocusEvent(QObject *watched, QEvent *event) {
  const bool in = event->type() == QEvent::FocusIn;
  // Returning false lets every focus event reach its widget as usual.
  if (watched == face_.payTo)
    return false; // its line edit gets the same events
  // A message box or another window coming up does not leave the field, nor does coming
  // back from it enter the field again.
  const auto reason = static_cast<QFocusEvent *>(event)->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
    return false;
  if (auto *box = qobject_cast<QLineEdit *>(watched); box != nullptr && in)
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
  if (!in) {
    leaveField(watched);
  } else if (watched == face_.payTo->lineEdit()) {
    session_.enterPayee();
  } else if (watched == face_.amount && !session_.enterAmount()) {
    QTimer::singleShot(0, face_.payTo, [this] { face_.payTo->setFocus(); });
  }
  return false;
}

// Returns the session's verdict only for the date and partial-year fields. Every other field
// counts as accepted.
bool FieldBinding::leaveField(QObject *field) {
  if (field == face_.payTo->lineEdit())
    session_.leavePayee(ss(face_.payTo->currentText()));
  else if (field == face_.amount)
    session_.leaveAmount();
  else if (field == face_.forAcc)
    session_.leaveMemo();
  else if (field == face_.chkDate)
    return session_.leaveDate();
  else if (field == face_.text4)
    return session_.leaveYear();
  return true;
}

// A command started by a key leaves the focus where it was, so the field being edited has
// not run its leaving rules yet: they run now, as a click on a button would run them.
bool FieldBinding::commitFocusedField() {
  QObject *field = QApplication::focusWidget();
  // With no focus, or focus outside the cheque face, there is nothing to commit.
  if (field == nullptr || !face_.canvas->isAncestorOf(static_cast<QWidget *>(field)))
    return true;
  const bool accepted = leaveField(field);
  // The field still has the focus.
  if (field == face_.payTo->lineEdit())
    session_.stayInPayee();
  else if (field == face_.amount)
    session_.stayInAmount();
  return accepted;
}

bool FieldBinding::fieldKeyEvent(QObject *watched, QKeyEvent *event) {
  // An Alt key reaches a field when its shortcut did not fire (the window was not active,
  // as right after a modal window closed): it runs its command instead of typing a letter.
  if (event->modifiers() == Qt::AltModifier)
    for (QAction *action : window_.actions())
      if (action->isEnabled() && action->shortcut() == QKeySequence(Qt::ALT | event->key())) {
        action->trigger();
        return true;
      }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool entryField = watched == face_.payTo->lineEdit() || watched == face_.amount ||
                          watched == face_.chkDate || watched == face_.forAcc ||
                          watched == face_.notes[0] || watched == face_.notes[1] ||
                          watched == face_.notes[2];
  if (watched == face_.payTo->lineEdit() && event->key() == Qt::Key_Down) {
    face_.payTo->showPopup(); // Down opens the list, as the extended keyboard interface does
    return true;
  }
  if (enter && entryField) {
    focusNext_(); // Enter moves on as Tab does
    return true;
  }
  // For the amount, numericKeyRefused decides whether the key is swallowed.
  if (watched == face_.amount)
    return numericKeyRefused(*event, face_.amount->text());
  const auto typed = typedCharacter(*event);
  if (watched == face_.payTo->lineEdit() && session_.store().autoCompletesPayees() && typed) {
    QLineEdit *box = face_.payTo->lineEdit();
    const int code = *typed;
    // Completion starts at the selection's start, or at the caret when nothing is selected.
    const int selStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const auto outcome = cheque::autoCompletePayee(
        code, {ss(box->text()), selStart, static_cast<int>(box->selectedText().size())},
        session_.dropDown().entries());
    // A key the completion does not take goes on to the line edit as usual.
    if (!outcome.swallowed)
      return false;
    box->setText(qs(outcome.state.text));
    box->setSelection(outcome.state.selStart, outcome.state.selLength);
    // With nothing selected, the caret goes where the completion ends.
    if (outcome.state.selLength == 0)
      box->setCursorPosition(outcome.state.selStart);
    // setText emits no textEdited, so the session is given the completed payee here.
    session_.typed(&layout::ChequeFace::payee, outcome.state.text);
    return true;
  }
  return false;
}

void FieldBinding::nextNumberClicked() {
  const QPoint corner = window_.frameGeometry().topLeft();
  // The editor's position is the window frame's top-left corner in twips, plus fixed offsets.
  session_.editNextNumber(static_cast<int>(corner.x() * app::kTwipsPerPixel) + 2000,
                          static_cast<int>(corner.y() * app::kTwipsPerPixel) + 900);
}

void FieldBinding::openCalendar() {
  // Made at the first use: a month view costs the start more than the rest of the fields.
  if (!calendar_) {
    calendar_ = new CalendarWindow(&window_);
    calendar_->setToday(today_);
    calendar_->dayTaken = [this](app::CivilDate day) {
      session_.pickDay(day);
      face_.payTo->setFocus();
    };
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QPoint at = face_.chkDate->mapToGlobal(QPoint(0, 0));
  // The calendar is placed from the date box's top-left on screen, with offsets given in twips and
  // turned into pixels.
  calendar_->move(at.x() - static_cast<int>(780 / app::kTwipsPerPixel),
                  at.y() + static_cast<int>(730 / app::kTwipsPerPixel));
  QApplication::restoreOverrideCursor();
  // exec makes the calendar modal, so this call returns only when the calendar closes.
  calendar_->exec();
}

} // namespace qm::ui
