#pragma once
// A help page: in the desktop's browser, or, where the desktop has none to offer, in a
// help window of the program's own, so that F1 always shows the page.
class QDialog;
class QString;
class QWidget;

namespace qm::ui {

void showHelpPage(const QString &file, QWidget *owner);

// The program's own help window over `owner`, showing `file`; Back returns to the page a
// link was followed from, Close closes it. It goes when closed.
QDialog *openHelpWindow(const QString &file, QWidget *owner);

// F1 anywhere in `window` shows the guide's page `page` (a file of the help folder).
void addHelpKey(QWidget *window, const char *page);

} // namespace qm::ui
