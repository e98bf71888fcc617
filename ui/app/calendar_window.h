#pragma once
// frmCalendar: a month view; a click on a day, Space or Enter takes that day.
#include "core/app/clock.h"

#include <QDialog>
#include <functional>

class QCalendarWidget;

namespace qm::ui {

class CalendarWindow : public QDialog {
  Q_OBJECT
public:
  explicit CalendarWindow(QWidget *parent);
  void setToday(app::CivilDate today);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

public:
  // Called with the day taken; the window hides itself first.
  std::function<void(app::CivilDate)> dayTaken;

private:
  QCalendarWidget *monthView_;
};

} // namespace qm::ui
