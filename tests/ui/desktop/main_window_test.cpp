/*
 * Exercises the main cheque window end to end over one account whose owner, bank and next cheque
 * number are written into Default1.dat before the window loads. Tests type into the fields with
 * real key events, move the focus to run each field's leaving rules, and trigger toolbar actions
 * or commands. Results are read back from the widgets, from the scripted prompter's messages, and
 * from the files the window writes: register, balance, payee and notes files, plus the PDFs in
 * folder/pdf. open() must run first, and its extra pairs add settings for a single test.
 */
#include "tests/ui/desktop/desktop_fixture.h"

#include "core/payees/payee_editor_list.h"
#include "tests/support/pdf_text.h"
#include "ui/settings/frm_settings.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace qm;

namespace {

// An account as a person would have set it up, opened at start.
class MainWindow : public test::DesktopTest {
protected:
  std::unique_ptr<ui::Quillmark> main;

  // Writes the settings, then creates and loads the window and makes it active so key events reach
  // it.
  void open(std::vector<std::pair<std::string, std::string>> extra = {}) {
    addAccount("Household");
    test::ScriptedPrompter quiet;
    settings::SettingsStore store(quiet, "$");
    settings::LoadRequest request;
    request.dataFolder = folder.path();
    request.dataFile = "Default1.dat";
    settings::loadData(store, request);
    const std::pair<std::string, std::string> owner[] = {{"Names", "Margaret A. Whitfield"},
                                                         {"Address", "1428 Elm Street"},
                                                         {"CityStZip", "Springfield, IL 62704"},
                                                         {"Bank", "First Prairie Savings Bank"},
                                                         {"BankAddress", "200 Main Street"},
                                                         {"BankCSZ", "Springfield, IL 62701"},
                                                         {"Account", "004417829"},
                                                         {"Routing", "071000505"},
                                                         {"NextCheck", "0099"}};
    // assignByKey returns an empty string on success. Anything else is the refusal text, printed
    // next to its key.
    for (const auto &[key, value] : owner)
      EXPECT_EQ(settings::assignByKey(store, key, value), "") << key;
    for (const auto &[key, value] : extra)
      EXPECT_EQ(settings::assignByKey(store, key, value), "") << key;
    ASSERT_TRUE(settings::saveData(store, folder.path(), "Default1.dat"));
    // A one-cheque test of 1,234.50 expects 2,000.00 − 1,234.50 = 765.50 afterwards.
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
    folder.write("askAccount.dat", "");
    main = window();
    ASSERT_TRUE(main->formLoad());
    main->activateWindow();
    QApplication::setActiveWindow(main.get());
  }

  // A missing child fails the check without ending the test and comes back as null.
  template <class T> T *find(const char *name) {
    auto *found = main->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QLineEdit *field(const char *name) { return find<QLineEdit>(name); }
  // PayTo is an editable combo box, so typed text goes to its line edit.
  QLineEdit *payee() { return find<QComboBox>("PayTo")->lineEdit(); }

  void typeInto(QWidget *box, const QString &text) {
    box->setFocus();
    QApplication::processEvents(); // the field selects its text once it has the focus
    QTest::keyClicks(box, text);
  }
  // Moving the focus away runs the field's leaving rules, such as formatting the amount.
  void leaveTo(QWidget *next) {
    next->setFocus();
    QApplication::processEvents();
  }
  static std::string text(const QLineEdit *box) { return box->text().toStdString(); }
};

} // namespace

TEST_F(MainWindow, TheFaceShowsTheAccountAndEveryControlIsThere) {
  open();
  // Each name must exist as a child object of the window, of any type.
  for (const char *name :
       {"PayTo",   "Amount", "AmountWord", "AmountWord2", "lblCurrMark", "lblDollars",
        "ChkDate", "Label4", "Text4",      "cmdCal",      "forAcc",      "Text1",
        "Text2",   "Text3",  "ChkNo",      "Label11",     "Label1",      "Label2",
        "Label7",  "Label3", "Label6",     "RoutingNo",   "CheckingNo",  "Label9",
        "Image1",  "Image2", "Picture1",   "Toolbar1",    "start",       "C1",
        "C11",     "cmdCalc"})
    EXPECT_NE(main->findChild<QObject *>(name), nullptr) << name;
  EXPECT_EQ(find<QLabel>("Label11")->text(), "Margaret A. Whitfield");
  EXPECT_EQ(find<QLabel>("Label7")->text(), "First Prairie Savings Bank");
  EXPECT_EQ(find<QLabel>("ChkNo")->text(), "0099");
  // Label9 spaces out the digits, so 0099 becomes "0 0 9 9".
  EXPECT_EQ(find<QLabel>("Label9")->text(), "0 0 9 9");
  EXPECT_EQ(text(field("ChkDate")), "Dec 13, 2026");
  EXPECT_EQ(text(field("Amount")), "0.00");
  EXPECT_EQ(find<QLabel>("AmountWord")->text().trimmed().left(4), "Zero");

  QStringList toolbar;
  for (QAction *action : find<QWidget>("Toolbar1")->actions())
    toolbar << (action->isSeparator() ? "|" : action->text());
  // Separators show as "|". The Accounts text keeps its surrounding spaces.
  EXPECT_EQ(toolbar.join(","),
            "Quit,|,Print, Accounts ,Register,Payees,Layout,Settings,|,Endorse,|,Calculator");
  EXPECT_EQ(find<QMenu>("start")->defaultAction()->objectName(), "cprint");
  EXPECT_EQ(find<QAction>("C1")->shortcut(), QKeySequence("Alt+P"));
}

TEST_F(MainWindow, AmountBoxSpellsAsItIsTypedAndFormatsOnLeaving) {
  open();
  typeInto(payee(), "Acme Corp");
  QLineEdit *amount = field("Amount");
  // While typing, the box keeps the raw text and the words follow it. Leaving then formats 1234.5
  // as "1,234.50".
  typeInto(amount, "1234.5");
  EXPECT_EQ(text(amount), "1234.5");
  EXPECT_NE(find<QLabel>("AmountWord")->text().indexOf("One thousand two hundred thirty four"), -1)
      << find<QLabel>("AmountWord")->text().toStdString();
  leaveTo(field("forAcc"));
  EXPECT_EQ(text(amount), "1,234.50");
  // An emptied amount is not kept, and leaving brings back the last value.
  typeInto(amount, "");
  leaveTo(field("forAcc"));
  EXPECT_EQ(text(amount), "1,234.50");

  // Letters and a second point never get in; pasting a negative amount is refused.
  leaveTo(amount);
  // x is refused and the second point is dropped, leaving 7, ., 5, 1, which is "7.51".
  QTest::keyClicks(amount, "7x.5.1");
  EXPECT_EQ(text(amount), "7.51");
  amount->selectAll();
  // insert() acts like a paste. The negative amount brings the message and resets the box to 0.00.
  amount->insert("-5");
  EXPECT_EQ(prompter.lastText(), "  No bank accepts Checks in Negative amounts.     ");
  EXPECT_EQ(text(amount), "0.00");
}

TEST_F(MainWindow, AmountBeforePayeeSendsTheUserBack) {
  open({{"StartBlank", "1"}});
  payee()->clear();
  // The payee is cleared both in the box and in the entry's face data, so the window sees no payee
  // at all.
  main->entry().face.payee.clear();
  // Focusing Amount with no payee brings the message and sends the focus back to PayTo.
  field("Amount")->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(prompter.lastText(), "  Please specify the payee first.        ");
  EXPECT_TRUE(payee()->hasFocus());
}

TEST_F(MainWindow, PayeeAutoCompletesFromTheDropDown) {
  payees::PayeeEditorList list;
  list.entries = {{"", true, "Acme Corp", "", ""}, {"", true, "Adams", "", ""}};
  // Both payee files are written before open() so that the drop-down loads them.
  ASSERT_TRUE(list.saveData(folder / "FPayee1.dat", folder / "CPayee1.dat", prompter));
  open();
  // Turns on completion from the drop-down.
  main->store().setCheck("chkDAComp", 1);
  QLineEdit *box = payee();
  box->setFocus();
  box->clear();
  // 'a' completes to the first match, with the added part selected so the next key replaces it.
  QTest::keyClick(box, 'a');
  EXPECT_EQ(text(box), "Acme Corp");
  EXPECT_EQ(box->selectedText().toStdString(), "cme Corp");
  // 'd' replaces the selection, and "Ad" now matches Adams.
  QTest::keyClick(box, 'd');
  EXPECT_EQ(text(box), "Adams");
  EXPECT_EQ(box->selectedText().toStdString(), "ams");
  // "Adx" matches nothing, so the text stays as typed.
  QTest::keyClick(box, 'x');
  EXPECT_EQ(text(box), "Adx");
  box->setCursorPosition(1);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(text(box), "");
}

TEST_F(MainWindow, CalendarAndNextNumberEditSetTheirFields) {
  open();
  // The calendar is the next modal to open, and activating a date in it picks that date.
  test::onNextModal([](QWidget *calendar) {
    EXPECT_EQ(calendar->objectName(), "frmCalendar");
    auto *monthView = calendar->findChild<QCalendarWidget *>("MonthView1");
    monthView->setSelectedDate(QDate(2027, 1, 5));
    emit monthView->activated(QDate(2027, 1, 5));
  });
  find<QPushButton>("cmdCal")->click();
  EXPECT_EQ(text(field("ChkDate")), "Jan 5, 2027");
  EXPECT_EQ(main->entry().dateFields.checkDateText.find("2027") != std::string::npos, true);

  // This is the answer to the next-number prompt. The point is dropped to give 1005, which is
  // saved spaced as "1 0 0 5".
  prompter.inputs = {"1.005"};
  QTest::mouseClick(find<QLabel>("ChkNo"), Qt::LeftButton);
  EXPECT_EQ(find<QLabel>("ChkNo")->text(), "1005");
  EXPECT_EQ(find<QLabel>("Label9")->text(), "1 0 0 5");
  EXPECT_NE(folder.read("Default1.dat").find("NextCheck=1 0 0 5\r\n"), std::string::npos);
}

TEST_F(MainWindow, ScreenshotOfAFilledInCheque) {
  // ExtraText shows the notes fields that the overlap check below covers.
  open({{"ExtraText", "1"}});
  typeInto(payee(), "Northside Property Management");
  typeInto(field("Amount"), "1234.5");
  typeInto(field("forAcc"), "December rent, unit 4B");
  typeInto(field("Text1"), "Tenant ref. 20461");
  leaveTo(payee());
  QApplication::processEvents();
  const QString path = test::saveScreenshot(main.get(), "main_window_cheque");
  EXPECT_FALSE(QPixmap(path).isNull());
  // With the notes shown no two entry fields stand over each other.
  const char *fields[] = {"PayTo", "Amount", "ChkDate", "forAcc", "Text1", "Text2", "Text3"};
  for (const char *a : fields)
    for (const char *b : fields) {
      // Comparing a < b checks each pair once and never a field against itself.
      if (std::string(a) < b) {
        EXPECT_FALSE(find<QWidget>(a)->geometry().intersects(find<QWidget>(b)->geometry()))
            << a << " over " << b;
      }
    }
}

TEST_F(MainWindow, PrintsACheckToPdfAndBooksItOnce) {
  // RememberAddInfo keeps the notes after printing, and AddNewToPL adds the new payee to both
  // payee files.
  open({{"ExtraText", "1"}, {"RememberAddInfo", "1"}, {"AddNewToPL", "1"}});
  // The double quotes in the name are booked as pairs of single quotes in every file.
  typeInto(payee(), "Joe \"JJ\" Smith");
  typeInto(field("Amount"), "1234.5");
  typeInto(field("forAcc"), "rent");
  typeInto(field("Text1"), "Lease 4B");
  leaveTo(payee());
  main->findChild<QAction *>("tbPrint")->trigger();

  ASSERT_FALSE(prompter.messages.empty());
  const auto &confirm = prompter.messages.back();
  EXPECT_EQ(confirm.title, "Data sent to:  Print to PDF");
  // A single beep comes with the confirmation.
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(folder.read("Register1.dat"),
            "\"0099\",\"Dec 13, 2026\",\"Joe ''JJ'' Smith\",\"rent\",\"$ 1,234.50\"\r\n");
  EXPECT_NE(folder.read("Balance1.dat").find("765.50"), std::string::npos)
      << folder.read("Balance1.dat");
  EXPECT_NE(folder.read("CPayee1.dat").find("Joe ''JJ'' Smith"), std::string::npos);
  EXPECT_NE(folder.read("FPayee1.dat").find("Joe ''JJ'' Smith"), std::string::npos);
  EXPECT_EQ(folder.read("Notes1.dat"), "0\r\nLease 4B\r\n\r\n\r\n");
  // The number moves from 0099 to 0100 and is saved in spaced form.
  EXPECT_NE(folder.read("Default1.dat").find("NextCheck=0 1 0 0\r\n"), std::string::npos);
  EXPECT_EQ(find<QLabel>("ChkNo")->text().toStdString(), "0100");

  // The window is ready for the next cheque; the notes are remembered.
  EXPECT_EQ(text(payee()), "");
  EXPECT_EQ(text(field("Amount")), "0.00");
  EXPECT_EQ(text(field("forAcc")), "");
  EXPECT_EQ(text(field("Text1")), "Lease 4B");

  std::vector<std::filesystem::path> pdfs;
  for (const auto &file : std::filesystem::directory_iterator(folder / "pdf"))
    pdfs.push_back(file.path());
  ASSERT_EQ(pdfs.size(), 1u);
  const auto pdfText = test::pdfToText(pdfs[0]);
  EXPECT_NE(pdfText.out.find("1,234.50"), std::string::npos) << pdfText.out;

  // Cancel in the confirmation books nothing and keeps the number.
  typeInto(payee(), "Adams");
  typeInto(field("Amount"), "10");
  leaveTo(payee());
  // Cancel on the confirmation leaves one register line, keeps the number at 0100, and keeps the
  // typed payee.
  prompter.answers = {app::MsgAnswer::Cancel};
  main->runCommand(ui::Quillmark::Command::Print);
  EXPECT_EQ(folder.read("Register1.dat"),
            "\"0099\",\"Dec 13, 2026\",\"Joe ''JJ'' Smith\",\"rent\",\"$ 1,234.50\"\r\n");
  EXPECT_EQ(find<QLabel>("ChkNo")->text().toStdString(), "0100");
  EXPECT_EQ(text(payee()), "Adams");
}

TEST_F(MainWindow, SettingsFromTheToolbarAreSavedAndShownOnTheCheque) {
  realSettingsWindow = true;
  open();
  typeInto(payee(), "Acme Corp");
  test::onNextModal([&](QWidget *settingsWindow) {
    EXPECT_EQ(settingsWindow->objectName(), "frmSettings");
    auto *names = settingsWindow->findChild<QLineEdit *>("Text1");
    ASSERT_NE(names, nullptr);
    names->setFocus(Qt::TabFocusReason);
    names->selectAll();
    QTest::keyClick(names, Qt::Key_Backspace);
    QTest::keyClicks(names, "Margaret & Tom Whitfield");
    settingsWindow->findChild<QPushButton *>("cmdOK")->click();
  });
  main->runCommand(ui::Quillmark::Command::Settings);
  EXPECT_EQ(find<QLabel>("Label11")->text().toStdString(), "Margaret & Tom Whitfield");
  EXPECT_NE(folder.read("Default1.dat").find("Names=Margaret & Tom Whitfield\r\n"),
            std::string::npos);
  // The closed settings window leaves the window drawing the account's face: a later change
  // of the settings reaches it.
  main->store().announceLabel("Label7", "Prairie Credit Union");
  EXPECT_EQ(find<QLabel>("Label7")->text().toStdString(), "Prairie Credit Union");
}

// The register line of every printed cheque, and the one PDF the job wrote.
namespace {
// When there is not exactly one PDF, the count is returned in brackets instead of text, so a
// failure shows it. A missing folder counts as none.
std::string onlyPdfText(const std::filesystem::path &folder) {
  std::vector<std::filesystem::path> pdfs;
  if (std::filesystem::exists(folder))
    for (const auto &file : std::filesystem::directory_iterator(folder))
      pdfs.push_back(file.path());
  if (pdfs.size() != 1)
    return "(" + std::to_string(pdfs.size()) + " PDF files)";
  return test::pdfToText(pdfs[0]).out;
}
} // namespace

// Alt+P leaves the focus in the field, so the field's leaving rules must run before the
// cheque is printed: what is booked is what the cheque shows.
TEST_F(MainWindow, AltPFromAFieldBeingEditedPrintsWhatItBooks) {
  // Each case types into one field and presses Alt+P while the focus is still there.
  struct Case {
    const char *field;
    const char *typed;
    const char *registerLine;
    const char *printed;
  } cases[] = {
      {"Amount", "1234.5", "\"0099\",\"Dec 13, 2026\",\"Acme Corp\",\"\",\"$ 1,234.50\"\r\n",
       "1,234.50"},
      {"ChkDate", "1/5/2027", "\"0100\",\"Jan 5, 2027\",\"Acme Corp\",\"\",\"$ 25.00\"\r\n",
       "Jan 5, 2027"},
  };
  open();
  std::string booked;
  // Both cases share one register, so booked grows by each expected line. The second cheque is
  // 0100 because the first took 0099.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.field);
    // The PDF folder is emptied first, so onlyPdfText sees only this job's file.
    std::filesystem::remove_all(folder / "pdf");
    typeInto(payee(), "Acme Corp");
    typeInto(field("Amount"), "25");
    leaveTo(field("forAcc"));
    // In the first case 1234.5 must be formatted as 1,234.50 before booking. In the second the
    // amount stays at 25 and only the date changes.
    typeInto(field(c.field), c.typed);
    QTest::keyClick(field(c.field), Qt::Key_P, Qt::AltModifier);
    booked += c.registerLine;
    EXPECT_EQ(folder.read("Register1.dat"), booked);
    EXPECT_NE(onlyPdfText(folder / "pdf").find(c.printed), std::string::npos);
  }
}

TEST_F(MainWindow, ADateThatIsNoDateGoesBackAndIsNeverPrinted) {
  open();
  typeInto(payee(), "Acme Corp");
  typeInto(field("Amount"), "25");
  // "m" is no date. Leaving shows a message naming Settings.SetDate and restores the previous
  // date.
  typeInto(field("ChkDate"), "m");
  leaveTo(field("forAcc"));
  EXPECT_NE(prompter.lastText().find("Settings.SetDate"), std::string::npos);
  EXPECT_EQ(text(field("ChkDate")), "Dec 13, 2026");

  // Typed again and printed at once: refused with the same message, nothing printed.
  typeInto(field("ChkDate"), "m");
  // Alt+P from the field holding the bad date books nothing, writes no PDF, and restores the date.
  QTest::keyClick(field("ChkDate"), Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(folder.read("Register1.dat"), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "pdf") &&
               !std::filesystem::is_empty(folder / "pdf"));
  EXPECT_EQ(text(field("ChkDate")), "Dec 13, 2026");
}

// The window takes no second print while the first job runs or its confirmation waits.
TEST_F(MainWindow, APrintInProgressTakesNoSecondCommand) {
  open();
  typeInto(payee(), "Acme Corp");
  typeInto(field("Amount"), "25");
  leaveTo(payee());
  bool toolbarEnabled = true, canvasEnabled = true, asked = false;
  // The first message, the print confirmation, records whether the toolbar and the amount field
  // are disabled, then tries a second print from inside it.
  prompter.onMessage = [&](const app::MessageRequest &) {
    // Later messages are ignored, so the handler acts once and its own second print cannot
    // re-enter it.
    if (asked)
      return;
    asked = true;
    toolbarEnabled = find<QWidget>("Toolbar1")->isEnabled();
    canvasEnabled = field("Amount")->isEnabled();
    main->runCommand(ui::Quillmark::Command::Print); // a second click while the confirmation waits
  };
  main->runCommand(ui::Quillmark::Command::Print);
  prompter.onMessage = nullptr;
  EXPECT_FALSE(toolbarEnabled);
  EXPECT_FALSE(canvasEnabled);
  // There is a single register line because the second print was refused.
  EXPECT_EQ(folder.read("Register1.dat"),
            "\"0099\",\"Dec 13, 2026\",\"Acme Corp\",\"\",\"$ 25.00\"\r\n");
  // Both are enabled again once the job ends.
  EXPECT_TRUE(find<QWidget>("Toolbar1")->isEnabled());
  EXPECT_TRUE(field("Amount")->isEnabled());
}

// Tab and Shift+Tab move on from the filtered boxes; Ctrl+A selects the amount.
TEST_F(MainWindow, FilteredBoxesLetTabAndShortcutsThrough) {
  open();
  // Completion is on, so the payee box's key filter is in play for Tab.
  main->store().setCheck("chkDAComp", 1);
  typeInto(payee(), "Acme Corp");
  QTest::keyClick(payee(), Qt::Key_Tab);
  EXPECT_TRUE(field("Amount")->hasFocus());
  QTest::keyClicks(field("Amount"), "12");
  QTest::keyClick(field("Amount"), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(field("Amount")->selectedText(), field("Amount")->text());
  QTest::keyClick(field("Amount"), Qt::Key_Tab);
  EXPECT_TRUE(field("ChkDate")->hasFocus());
  QTest::keyClick(field("ChkDate"), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(field("Amount")->hasFocus());
  QTest::keyClick(field("Amount"), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(payee()->hasFocus());
}

// The settings window is loaded once: it carries the account's name and opens again on the
// page it was left on; its OK refills the payee drop-down from the file.
TEST_F(MainWindow, TheSettingsWindowIsKeptAndNamedForTheAccount) {
  realSettingsWindow = true;
  open();
  QString title;
  test::onNextModal([&](QWidget *settingsWindow) {
    title = settingsWindow->windowTitle();
    // Page 4 is chosen, then the window is cancelled. The second opening must come back on that
    // page.
    static_cast<ui::FrmSettings *>(settingsWindow)->choosePage(4);
    settingsWindow->findChild<QPushButton *>("cmdCancel")->click();
  });
  main->runCommand(ui::Quillmark::Command::Settings);
  // The title is " Settings - " plus the account name, leading space included.
  EXPECT_EQ(title.toStdString(), " Settings - Household");

  payees::PayeeEditorList list;
  list.entries = {{"", true, "Zephyr Water", "", ""}};
  // A new payee file is written between the two openings, and OK must reload the drop-down from
  // it.
  ASSERT_TRUE(list.saveData(folder / "FPayee1.dat", folder / "CPayee1.dat", prompter));
  int page = 0;
  test::onNextModal([&](QWidget *settingsWindow) {
    page = static_cast<ui::FrmSettings *>(settingsWindow)->currentPage();
    settingsWindow->findChild<QPushButton *>("cmdOK")->click();
  });
  main->runCommand(ui::Quillmark::Command::Settings);
  // The same page shows that the same settings window was kept.
  EXPECT_EQ(page, 4);
  EXPECT_NE(find<QComboBox>("PayTo")->findText("Zephyr Water"), -1);
}
