/*
 * Checks the QtPrompter windows: the input box, the message box and the save dialog. Each test
 * registers its handler with onNextModal before calling the prompter, because the call blocks
 * until the window closes. The handler reads what the window shows, acts as a user would, and
 * closes it. The test then compares the returned answer with what was captured.
 */
#include "ui/app/input_box.h"
#include "ui/app/qt_prompter.h"

#include "core/register/messages.h"

#include "tests/support/ui/ui_test_support.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace qm;

class InputBoxTest : public ::testing::Test {
protected:
  void SetUp() override { test::ensureApplication(); }
};

TEST_F(InputBoxTest, OkGivesTheTextAndABlankTitleShowsTheApplicationTitle) {
  ui::QtPrompter prompter;
  QString title, prompt;
  test::onNextModal([&](QWidget *box) {
    title = box->windowTitle();
    prompt = box->findChild<QLabel *>("lblPrompt")->text();
    auto *field = box->findChild<QLineEdit *>("txtField");
    field->clear();
    QTest::keyClicks(field, "250.75");
    test::saveScreenshot(box, "frmInputBox");
    box->findChild<QPushButton *>("OKButton")->click();
  });
  // A title of spaces only counts as blank, so the window shows the application title. The "\r\n"
  // in the prompt shows as a single line break.
  const auto answer =
      prompter.askInput({"Beginning balance not found.\r\nEnter it:", "  ", "0.00"});
  EXPECT_EQ(answer, "250.75");
  EXPECT_EQ(title, "Quillmark");
  EXPECT_EQ(prompt, "Beginning balance not found.\nEnter it:");
}

TEST_F(InputBoxTest, NumericBoxFiltersKeysAndCancelGivesNothing) {
  ui::QtPrompter prompter;
  QString typed;
  test::onNextModal([&](QWidget *box) {
    auto *field = box->findChild<QLineEdit *>("txtField");
    // With numeric set, the letter, the second point and the minus are refused, so "1a2.3.-4"
    // leaves "12.34".
    QTest::keyClicks(field, "1a2.3.-4");
    typed = field->text();
    box->findChild<QPushButton *>("CancelButton")->click();
  });
  app::InputRequest request{"Amount:", "Title", ""};
  request.numeric = true;
  // Cancel gives "" even though the field held typed digits.
  EXPECT_EQ(prompter.askInput(request), "");
  EXPECT_EQ(typed, "12.34");
}

// A box that asks to confirm by typing: Enter cancels while the box is empty and confirms
// once something is typed.
TEST_F(InputBoxTest, EnterCancelsAnEmptyBoxAndConfirmsATypedOne) {
  ui::QtPrompter prompter;
  app::InputRequest request{"To confirm enter the check number below:", " Check Register", ""};
  request.cancelWhileEmpty = true;
  bool cancelFirst = false;
  test::onNextModal([&](QWidget *box) {
    // With cancelWhileEmpty set, Cancel is the default button when the box opens. After typing,
    // Return confirms and gives back "1005".
    cancelFirst = box->findChild<QPushButton *>("CancelButton")->isDefault();
    auto *field = box->findChild<QLineEdit *>("txtField");
    QTest::keyClicks(field, "1005");
    QTest::keyClick(field, Qt::Key_Return);
  });
  EXPECT_EQ(prompter.askInput(request), "1005");
  EXPECT_TRUE(cancelFirst);
}

TEST_F(InputBoxTest, MessageBoxesReturnTheOriginalAnswerValues) {
  ui::QtPrompter prompter;
  test::onNextModal([](QWidget *box) {
    // Clicks any button whose text contains "No". The answer is then expected as the number 7.
    for (auto *button : box->findChildren<QPushButton *>())
      if (button->text().contains("No"))
        button->click();
  });
  const auto answer =
      prompter.message({"Sure?", " Quillmark", app::MsgIcon::Question, app::MsgButtons::YesNo, 0});
  EXPECT_EQ(static_cast<int>(answer), 7);
}

// The save question proposes a name, offers every type of its filter, and leaves the
// overwrite question to its caller.
TEST_F(InputBoxTest, SaveDialogProposesTheNameAndNeverAsksToOverwrite) {
  ui::QtPrompter prompter;
  const QString proposed = QDir::temp().filePath("Register1-backup.dab");
  QString shown;
  QStringList types;
  // Starting at true means the check can fail: the value only turns false if the dialog sets
  // DontConfirmOverwrite.
  bool confirmsOverwrite = true;
  test::onNextModal([&](QWidget *window) {
    auto *dialog = qobject_cast<QFileDialog *>(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    shown = dialog->selectedFiles().value(0);
    types = dialog->nameFilters();
    // accept is invoked through the meta-object system, so the dialog returns the file name it was
    // started on.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const auto chosen = prompter.chooseSaveFile("Backup", std::string(reg::msg::kBackupFilter),
                                              proposed.toStdString());
  EXPECT_EQ(QString::fromStdString(chosen), proposed);
  EXPECT_EQ(shown, proposed);
  // The two name and pattern pairs of kBackupFilter become two Qt name filters.
  EXPECT_EQ(types,
            QStringList({"Register Backup Files (*.dab)", "Excel CSV File (export) (*.csv)"}));
  EXPECT_FALSE(confirmsOverwrite);
}
