/*
 * Shows a month view in a small dialog and hands the chosen day to the dayTaken callback. A click,
 * Enter, or Space (turned into Enter by the event filter) each run the same take step.
 */
#include "ui/app/calendar_window.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace qm::ui {

CalendarWindow::CalendarWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      monthView_(new QCalendarWidget(this)) {
  setObjectName("frmCalendar");
  setWindowTitle("Calendar");
  monthView_->setObjectName("MonthView1");
  monthView_->setGridVisible(true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(monthView_);
  // The dialog is hidden and accepted before dayTaken runs, so the callback sees it closed.
  auto take = [this](QDate date) {
    hide();
    accept();
    if (dayTaken)
      dayTaken({date.year(), date.month(), date.day()});
  };
  // A click takes the day; Enter (activated) too; Space is turned into Enter below.
  connect(monthView_, &QCalendarWidget::clicked, this, take);
  connect(monthView_, &QCalendarWidget::activated, this, take);
  monthView_->installEventFilter(this);
  // Key presses reach the calendar's inner child widgets, so each child that exists now is
  // filtered too. Children created later are not.
  for (QObject *child : monthView_->findChildren<QWidget *>())
    child->installEventFilter(this);
}

void CalendarWindow::setToday(app::CivilDate today) {
  monthView_->setSelectedDate(QDate(today.year, today.month, today.day));
}

bool CalendarWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
    // Space goes through the same activated signal as Enter, taking the selected day.
    emit monthView_->activated(monthView_->selectedDate());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace qm::ui
