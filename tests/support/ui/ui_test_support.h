#pragma once
// Window tests run on the offscreen platform. These helpers make the one application
// object, act on the next modal dialog, and save screenshots for review.
#include <QString>
#include <functional>

class QWidget;

namespace qm::test {

// The application object every window test needs; made once.
void ensureApplication();

// Runs `act` on the next modal dialog as soon as it is shown (polled; fails the test if
// none shows within a few seconds). Call it before the code that opens the dialog.
void onNextModal(std::function<void(QWidget *dialog)> act);

// Renders the widget to <build>/screenshots/<name>.png, the way it looks at 96 dpi.
QString saveScreenshot(QWidget *widget, const QString &name);

} // namespace qm::test
