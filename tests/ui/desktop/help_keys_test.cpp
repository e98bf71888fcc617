/*
 * Checks the help wiring. F1 in each window opens that window's own page of the guide, and the
 * program's own help window can go back and close. UrlCatcher takes over the file URL scheme for
 * its lifetime, so pages handed to the desktop are recorded instead of opened. pageOfF1 makes one
 * catcher per press and returns either the file name of the single page opened or a count when
 * there were none or several.
 */
#include "tests/ui/desktop/desktop_fixture.h"

#include "platform/shared_files.h"
#include "ui/accounts/accounts_window.h"
#include "ui/app/help_window.h"
#include "ui/batch/batch_window.h"
#include "ui/payees/payee_editor_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

using namespace qm;

namespace {

// Takes the pages the program hands to the desktop's browser.
class UrlCatcher : public QObject {
  Q_OBJECT
public:
  // While this handler is set, QDesktopServices sends each file URL to the open slot, found by
  // name.
  UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }
  // Unset on destruction, so no later URL reaches an object that no longer exists.
  ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
  std::vector<QUrl> opened;
public slots:
  void open(const QUrl &url) { opened.push_back(url); }
};

class HelpKeys : public test::DesktopTest {
protected:
  // F1 pressed in `window`, shown and active as a person would have it.
  QString pageOfF1(QWidget *window) {
    UrlCatcher catcher;
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_F1);
    // A count instead of a name makes a failed comparison show how many pages opened.
    if (catcher.opened.size() != 1)
      return QString("%1 pages opened").arg(catcher.opened.size());
    const QString file = catcher.opened.front().toLocalFile();
    // The page must exist on disk, not only be named.
    EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    return QFileInfo(file).fileName();
  }
};

} // namespace

TEST_F(HelpKeys, F1OpensTheGuidesPageOfEachWindow) {
  addAccount("Household");
  folder.write("askAccount.dat", "");
  folder.write("FPayee1.dat", "\"1\",\"City Water\",\"\",\"$ 45.10\"\r\n");
  auto main = window();
  ASSERT_TRUE(main->formLoad());
  EXPECT_EQ(pageOfF1(main.get()), "printing.html");
  {
    // Each extra window lives in its own block, so it is destroyed before the next window is
    // tested.
    ui::BatchWindow batch(main->session(), main.get());
    EXPECT_EQ(pageOfF1(&batch), "batch.html");
  }
  {
    ui::PayeeEditorWindow payees(main->session(), main.get());
    EXPECT_EQ(pageOfF1(&payees), "payees.html");
    payees.hide();
  }
  // The accounts window leads to the first-start page.
  EXPECT_EQ(pageOfF1(main->accountsWindow()), "first-start.html");
}

// Where the desktop has no browser the program's own window shows the page: a followed link
// can be gone back from, and Close closes it.
TEST_F(HelpKeys, TheProgramsOwnHelpWindowGoesBackAndCloses) {
  const QString folderOfPages = platform::helpFolder();
  // Opened without a parent. The QPointer becomes null once the window is deleted.
  QPointer<QDialog> window = ui::openHelpWindow(folderOfPages + "/index.html", nullptr);
  auto *browser = window->findChild<QTextBrowser *>("helpBrowser");
  auto *back = window->findChild<QPushButton *>("cmdBack");
  auto *close = window->findChild<QPushButton *>("cmdClose");
  ASSERT_TRUE(browser && back && close);
  EXPECT_EQ(back->text(), "&Back");
  // There is no history yet, so Back starts disabled.
  EXPECT_FALSE(back->isEnabled());
  // Setting a new source adds a history entry, which enables Back.
  browser->setSource(QUrl::fromLocalFile(folderOfPages + "/batch.html")); // a link followed
  EXPECT_TRUE(back->isEnabled());
  test::saveScreenshot(window, "help_window");
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(QFileInfo(browser->source().toLocalFile()).fileName(), "index.html");
  EXPECT_FALSE(back->isEnabled());
  QTest::mouseClick(close, Qt::LeftButton);
  // Close leads to a deferred deletion; flushing those deletions makes it happen before the
  // pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

#include "help_keys_test.moc"
