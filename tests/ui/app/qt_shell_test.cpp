#include "platform/qt_shell.h"

#include "tests/support/ui/ui_test_support.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

// A URL goes to whatever the desktop has for its kind; here a text browser takes mail
// addresses, so the address it was shown is the one handed over.
TEST(QtShell, HandsUrlsToTheDesktop) {
  qm::test::ensureApplication();
  QTextBrowser taker;
  QDesktopServices::setUrlHandler("mailto", &taker, "setSource");
  qm::platform::QtShell shell;
  EXPECT_TRUE(shell.openUrl("mailto:help@example.org"));
  EXPECT_EQ(taker.source().path(), "help@example.org");
  QDesktopServices::unsetUrlHandler("mailto");
}
