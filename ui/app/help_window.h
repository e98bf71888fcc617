#pragma once
// A help page: in the desktop's browser, or, where the desktop has none to offer, in a
// help window of the program's own, so that F1 always shows the page.
class QString;
class QWidget;

namespace qm::ui {

void showHelpPage(const QString &file, QWidget *owner);

} // namespace qm::ui
