/*
 * Shows help pages. showHelpPage asks the desktop to open the file and falls back to
 * openHelpWindow, a dialog that deletes itself on close and holds a text browser with Back and
 * Close buttons. addHelpKey binds F1 in a window to showHelpPage for a page of the help folder.
 */
#include "ui/app/help_window.h"

#include "core/app/messages.h"
#include "platform/shared_files.h"
#include "ui/app/messages.h"
#include "ui/app/qt_text.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qm::ui {

void showHelpPage(const QString &file, QWidget *owner) {
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
    openHelpWindow(file, owner);
}

QDialog *openHelpWindow(const QString &file, QWidget *owner) {
  auto *window = new QDialog(owner);
  window->setObjectName("frmHelp");
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(qs(app::msg::kAppTitle) + qs(msg::kHelpTitleTail));
  auto *browser = new QTextBrowser(window);
  browser->setObjectName("helpBrowser");
  browser->setOpenExternalLinks(true);
  browser->setSource(QUrl::fromLocalFile(file));

  auto *back = new QPushButton(qs(msg::kHelpBack), window);
  back->setObjectName("cmdBack");
  back->setEnabled(false);
  // Back follows the browser's history: it is enabled only while an earlier page exists, so it
  // starts disabled on the first page.
  QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
  auto *close = new QPushButton(qs(msg::kHelpClose), window);
  close->setObjectName("cmdClose");
  QObject::connect(close, &QPushButton::clicked, window, &QDialog::close);
  // Enter follows a link of the page rather than closing the window.
  back->setAutoDefault(false);
  close->setAutoDefault(false);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addStretch();
  buttons->addWidget(close);
  auto *layout = new QVBoxLayout(window);
  layout->addWidget(browser);
  layout->addLayout(buttons);
  window->resize(760, 820);
  window->show();
  return window;
}

void addHelpKey(QWidget *window, const char *page) {
  auto *help = new QAction(window);
  help->setObjectName("cmdHelp");
  help->setShortcut(QKeySequence(Qt::Key_F1));
  // WindowShortcut lets F1 work from any child of the window, not only when the window itself
  // holds the focus.
  help->setShortcutContext(Qt::WindowShortcut);
  // The page name is copied into a QString for the lambda, and the full path is built again on
  // each press.
  QObject::connect(help, &QAction::triggered, window, [window, page = QString(page)] {
    showHelpPage(platform::helpFolder() + "/" + page, window);
  });
  window->addAction(help);
}

} // namespace qm::ui
