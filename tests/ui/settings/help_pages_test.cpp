/*
 * Checks the help system from three sides: the settings window's F1 key and Help button, the HTML
 * files in the shared help folder, and one page as a QTextBrowser shows it. The first test catches
 * "file" URLs with a UrlCatcher instead of opening a real browser. The second reads every page
 * from disk with readAll, and the third renders 201.html.
 */
#include "tests/ui/settings/settings_window_fixture.h"

#include "platform/shared_files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

namespace qm::test {
namespace {

// Takes the URLs the program hands to the desktop's browser.
class UrlCatcher : public QObject {
  Q_OBJECT
public:
  // Every URL received, in order; the count tells how many help requests reached the desktop.
  std::vector<QUrl> opened;
public slots:
  void open(const QUrl &url) { opened.push_back(url); }
};

// A file that can't be opened is a non-fatal failure naming the path; the function then returns
// whatever readAll gives for the unopened file.
QString readAll(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

TEST_F(SettingsWindowTest, F1AndHelpOpenTheProgramsOwnPageOfEveryPage) {
  UrlCatcher catcher;
  // Until the handler is removed below, QDesktopServices sends each file URL to catcher.open
  // rather than to the desktop.
  QDesktopServices::setUrlHandler("file", &catcher, "open");
  for (int page = 1; page <= settings_window::kPageCount; ++page) {
    window->choosePage(page);
    // Odd pages press F1 and even pages click cmdHelp, so both ways are covered across the pages.
    if (page % 2 == 1)
      QTest::keyClick(window.get(), Qt::Key_F1);
    else
      click("cmdHelp");
    // Each pass must add exactly one URL: after page 3 the count is 3. The status text is printed
    // to explain a failure.
    ASSERT_EQ(catcher.opened.size(), std::size_t(page)) << window->statusText().toStdString();
    const QString file = catcher.opened.back().toLocalFile();
    // Page n maps to file 200 + n, so page 1 opens 201.html and page 6 opens 206.html.
    EXPECT_EQ(QFileInfo(file).fileName(), QString("%1.html").arg(200 + page));
    EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
  }
  QDesktopServices::unsetUrlHandler("file");
}

TEST(HelpPages, EveryLinkLeadsToAPageAndEveryPageIsInTheContents) {
  const QDir folder(platform::helpFolder());
  const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
  // One page per settings page plus index.html is the least the folder can hold.
  ASSERT_GE(pages.size(), settings_window::kPageCount + 1);
  // Group 1 is the target without its fragment. A value holding ':' doesn't match at all, so links
  // with a scheme are skipped, and "#top" alone captures an empty target.
  const QRegularExpression link(R"re((?:href|src)="([^"#:]*)(#[^"]*)?")re");
  const QString contents = readAll(folder.filePath("index.html"));
  for (const QString &page : pages) {
    const QString html = readAll(folder.filePath(page));
    EXPECT_TRUE(html.contains(R"(<link rel="stylesheet" type="text/css" href="style.css">)"))
        << page.toStdString();
    EXPECT_TRUE(html.contains("<title>")) << page.toStdString();
    for (const auto &match : link.globalMatch(html)) {
      const QString target = match.captured(1);
      // An empty target is a link within the same page and passes.
      EXPECT_TRUE(target.isEmpty() || folder.exists(target))
          << page.toStdString() << " links to " << target.toStdString();
    }
    // The contents page doesn't have to list itself.
    if (page != "index.html") {
      EXPECT_TRUE(contents.contains("href=\"" + page + "\"")) << page.toStdString();
    }
  }
}

TEST(HelpPages, TheGeneralPageReadsInATextBrowser) {
  ensureApplication();
  QTextBrowser browser;
  browser.resize(760, 820);
  browser.setSource(QUrl::fromLocalFile(platform::helpFolder() + "/201.html"));
  browser.show();
  QApplication::processEvents();
  EXPECT_EQ(browser.documentTitle(), QString::fromUtf8("General — Quillmark help"));
  EXPECT_TRUE(browser.toPlainText().contains("Next cheque #"));
  saveScreenshot(&browser, "help_general");
}

} // namespace
} // namespace qm::test

#include "help_pages_test.moc"
