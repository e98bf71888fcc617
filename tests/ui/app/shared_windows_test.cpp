/*
 * Checks three small windows the application shares. The splash hides as soon as another window
 * shows. The print-confirmation window answers according to the button or key used. The wait
 * notice holds the caller for about half a second and then closes.
 */
#include "ui/app/qt_prompter.h"
#include "ui/app/splash_window.h"
#include "ui/app/wait_notice.h"

#include "tests/support/ui/ui_test_support.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace qm;

// A question of the start-up never stands behind the splash.
TEST(SplashWindow, StepsAsideWhenAnotherWindowShows) {
  test::ensureApplication();
  ui::SplashWindow splash;
  splash.show();
  test::saveScreenshot(&splash, "frmSplash");
  QWidget question;
  question.show();
  EXPECT_FALSE(splash.isVisible());
}

TEST(ConfirmWindow, AnswersWithTheButtonAndEscapeCancels) {
  test::ensureApplication();
  ui::QtPrompter prompter;
  const app::ConfirmPrintRequest request{
      "Data sent to:  Print to PDF", "Acme Corp",
      "Please look at the printed Check, did it print correctly?", " 1001 "};
  QString payee, number;
  test::onNextModal([&](QWidget *window) {
    // The labels show the payee and the number exactly as passed, with the spaces around " 1001 "
    // kept.
    payee = window->findChild<QLabel *>("Label2")->text();
    number = window->findChild<QLabel *>("Label4")->text();
    test::saveScreenshot(window, "frmConfirm");
    window->findChild<QPushButton *>("cmdNo")->click();
  });
  // cmdNo gives 7. Further down, Escape gives Cancel and Return gives Yes.
  EXPECT_EQ(static_cast<int>(prompter.confirmPrint(request)), 7);
  EXPECT_EQ(payee.toStdString(), "Acme Corp");
  EXPECT_EQ(number.toStdString(), " 1001 ");

  test::onNextModal([](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); });
  EXPECT_EQ(prompter.confirmPrint(request), app::MsgAnswer::Cancel);
  test::onNextModal([](QWidget *window) { QTest::keyClick(window, Qt::Key_Return); });
  EXPECT_EQ(prompter.confirmPrint(request), app::MsgAnswer::Yes);
}

TEST(WaitNotice, ClosesItselfAfterHalfASecond) {
  test::ensureApplication();
  QElapsedTimer shown;
  shown.start();
  ui::showWaitNotice(nullptr);
  // showWaitNotice returns only after the notice has closed. The bounds of 450 to 3000 ms leave
  // room for timer delays.
  EXPECT_GE(shown.elapsed(), 450);
  EXPECT_LT(shown.elapsed(), 3000);
}
