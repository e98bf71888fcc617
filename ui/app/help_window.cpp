#include "ui/app/help_window.h"

#include "core/app/messages.h"

#include <QDesktopServices>
#include <QDialog>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qm::ui {

void showHelpPage(const QString &file, QWidget *owner) {
  const QUrl page = QUrl::fromLocalFile(file);
  if (QDesktopServices::openUrl(page))
    return;
  auto *window = new QDialog(owner);
  window->setObjectName("frmHelp");
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QString::fromUtf8(app::msg::kAppTitle.data()) + " help");
  auto *browser = new QTextBrowser(window);
  browser->setObjectName("helpBrowser");
  browser->setOpenExternalLinks(true);
  browser->setSource(page);
  auto *layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  window->resize(760, 820);
  window->show();
}

} // namespace qm::ui
