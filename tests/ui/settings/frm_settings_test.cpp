/*
 * Tests for the settings window over a settings file in a test folder. Each test drives controls
 * by object name with click, type and leave, turns pages with choosePage, and reads back the
 * store, the status text, the prompter's messages and the file bytes. Modal runs are driven by
 * onNextModal, whose callback acts inside the dialog before openModal returns its result. OK
 * writes the file and reads it back, so checks after OK see what was read again. Fake shell and
 * printer-reader objects let program start-up and printer lamps be tested without real programs or
 * queues.
 */
#include "tests/ui/settings/settings_window_fixture.h"

#include "core/settings/settings_lines.h"

#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <map>
#include <set>

namespace qm::test {
namespace {

using Settings = SettingsWindowTest;

// Writes a white BMP with a dark zigzag from x = 10 to width − 10; each point's y is height/2 + (x
// mod 7) − 3, so the line stays within three pixels of the middle row.
void writeImage(const std::filesystem::path &file, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int x = 10; x < width - 10; ++x)
    image.setPixel(x, height / 2 + (x % 7) - 3, qRgb(0, 0, 90));
  // Fails the test when the image cannot be saved.
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
}

TEST_F(Settings, EveryPageIsReachedFromItsNodeWithItsBannerAndHelpTopic) {
  EXPECT_EQ(window->windowTitle(), " Settings - Household");
  EXPECT_EQ(window->banner(), "General - Account");
  EXPECT_EQ(window->currentPage(), 0);
  // Everything a page can show is switched on, so that the screenshots show it.
  writeImage(folder / "sig.bmp", 200, 50);
  // Text10 holds the bare name of the picture written into the test folder.
  store.setText("Text10", "sig.bmp");
  click("Check5");
  click("Check17");
  click("chkSecurity");
  // Makes the window show what the store now holds.
  window->refresh();
  // Expected banner for each page, indexed by page − 1; the trailing spaces are part of the
  // comparison.
  const char *banners[] = {"General - Account",    "General - Options ", "General - Locale ",
                           "General - Program ",   "View - Main window", "View - Lists ",
                           "View - Register ",     "View - Personal ",   "Advanced - Signature",
                           "Advanced - Security ", "Advanced - QMP ",    "Printer",
                           "Printer - Solutions "};
  for (int page = 1; page <= settings_window::kPageCount; ++page) {
    window->choosePage(page);
    EXPECT_EQ(window->banner().toStdString(), banners[page - 1]);
    // Help topics are numbered 200 plus the page, so page 4 is topic 204.
    EXPECT_EQ(window->helpTopic(), 200 + page);
    // Exactly one page container, the chosen one, is visible.
    for (int other = 1; other <= settings_window::kPageCount; ++other)
      EXPECT_EQ(control(QString("picTabContainer(%1)").arg(other).toUtf8())->isVisible(),
                other == page)
          << page << " " << other;
    // The page number is padded to two digits, e.g. settings_page_03.
    saveScreenshot(window.get(), QString("settings_page_%1").arg(page, 2, 10, QChar('0')));
  }
  // The node of the page shown only redraws the banner.
  window->choosePage(13);
  EXPECT_EQ(window->currentPage(), 13);
  EXPECT_TRUE(control("picTabContainer(13)")->isVisible());
}

TEST_F(Settings, OkWritesWhatWasChangedReadsItBackAndHides) {
  // Runs inside the modal loop, and clicking OK ends it with Accepted.
  onNextModal([this](QWidget *) {
    click("Check19");
    type("Text1", "Jane Doe");
    window->choosePage(12);
    click("optAskPr(1)");
    click("cmdOK");
  });
  EXPECT_EQ(window->openModal(), QDialog::Accepted);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(prompter.messages.empty()) << prompter.lastText();
  const auto bytes = fileBytes();
  // Lines in the file end with CR LF, and Text1 is saved under Names.
  EXPECT_NE(bytes.find("\r\nNames=Jane Doe\r\n"), std::string::npos);
  // Check19 starts ticked, so one click saves UseHyphen=0.
  EXPECT_NE(bytes.find("\r\nUseHyphen=0\r\n"), std::string::npos);
  // Choosing optAskPr(1) is saved as PrinterDialog=1.
  EXPECT_NE(bytes.find("\r\nPrinterDialog=1\r\n"), std::string::npos);
  // The window shows the file as read again.
  EXPECT_EQ(control<QLineEdit>("Text1")->text(), "Jane Doe");
  // Check19 reads back unticked.
  EXPECT_FALSE(control<QCheckBox>("Check19")->isChecked());
  EXPECT_EQ(store.index("optAskPr"), 1);
}

// One way OK is refused: name labels the trace, arrange puts the window in that state, message is
// matched by its start, and page is where the window should turn, with 0 meaning not checked.
struct Refusal {
  const char *name;
  std::function<void(SettingsWindowTest &)> arrange;
  const char *message; // the start of the message shown
  int page;
};

TEST_F(Settings, EveryCheckOfOkStopsWithTheWindowOpenAndNothingWritten) {
  const Refusal refusals[] = {
      {"template settings file",
       [](SettingsWindowTest &t) {
         // A context naming Default.dat with no registry; OK then reports an error from the verify
         // step.
         t.window->setContext({t.folder.path(), "Default.dat", nullptr});
       },
       "An error has occured in Procedure: Settings.VerifyData       ", 0},
      {"blank account name", [](SettingsWindowTest &t) { t.store.setText("AccountName", " "); },
       "Please enter an account name.      ", 1},
      {"account name left as ???",
       [](SettingsWindowTest &t) { t.store.setText("AccountName", "???"); },
       "Please enter an account name.      ", 1},
      {"missing signature",
       [](SettingsWindowTest &t) {
         t.store.setText("Text10", "nothere.bmp");
         t.click("Check5");
       },
       "Signature Image File: \r\n", 9},
      {"signature too large",
       [](SettingsWindowTest &t) {
         // 251 pixels wide is one over the limit of 250, while the height of 20 is within it.
         writeImage(t.folder / "wide.bmp", 251, 20);
         t.store.setText("Text10", "wide.bmp");
         t.prompter.messages.clear();
         t.store.setCheck("Check5", 1);
       },
       "Scanned Signature Image for printing has to be 250 x 65 pixels or smaller.     ", 9},
      {"security without a key", [](SettingsWindowTest &t) { t.click("chkSecurity"); },
       "An ID Key is required for security.    \r\n", 10},
  };
  // Every refusal must leave the file exactly as these bytes.
  const auto before = fileBytes();
  for (const auto &refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    refusal.arrange(*this);
    prompter.messages.clear();
    // OK is clicked from page 2, so a turn to the refusal's page can be seen.
    window->choosePage(2);
    click("cmdOK");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(fileBytes(), before);
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_TRUE(prompter.messages.front().text.starts_with(refusal.message))
        << prompter.messages.front().text;
    if (refusal.page != 0) {
      EXPECT_EQ(window->currentPage(), refusal.page);
    }
    // Restores the fixture's context and reloads, undoing the arrangement before the next case.
    window->setContext({folder.path(), kFile, &registry, "Extras1.ini"});
    reload();
  }
  // A refused name is put to "???", which the next OK refuses again; the box can be typed.
  store.setText("AccountName", "");
  click("cmdOK");
  EXPECT_EQ(control<QLineEdit>("AccountName")->text(), "???");
  EXPECT_TRUE(control("AccountName")->isEnabled());
}

TEST_F(Settings, CancelReadsTheFileAgainAndTheCloseBoxOnlyHides) {
  click("Check19");
  type("Text1", "Typed");
  // The close box only hides the window and writes nothing.
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(control<QLineEdit>("Text1")->text(), "Typed") << "the close box keeps typing";
  EXPECT_EQ(store.text("Text1"), "Typed");
  EXPECT_EQ(fileBytes(), fixture("settings_plain.dat"));

  window->show();
  click("cmdCancel");
  EXPECT_FALSE(window->isVisible());
  // Cancel reads the file again, so the typed name and the Check19 click are both undone.
  EXPECT_EQ(control<QLineEdit>("Text1")->text(), "Smith, John");
  EXPECT_TRUE(control<QCheckBox>("Check19")->isChecked());
  EXPECT_EQ(fileBytes(), fixture("settings_plain.dat"));
}

TEST_F(Settings, StatusBarTextsFollowPointerFocusAndLeave) {
  const auto status = [this] { return window->statusText().toStdString(); };
  // Sends an Enter event straight to the control, as the pointer entering it would.
  const auto enter = [this](const char *name) {
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(control(name), &event);
  };
  enter("Text9");
  EXPECT_EQ(status(), " Enter the next cheque number for record keeping");
  enter("Check7");
  EXPECT_EQ(status(), " Check to hide the grid lines in Cheque Register and Payee Editor windows");
  window->choosePage(3);
  // Gaining focus by Tab also shows the control's text.
  control("chkPartialDate")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(status(),
            " Use only month and day - for cheques with preprinted year(____________2000)");
  enter("chkPartialDate");
  EXPECT_EQ(status(),
            " Use only month and day - for cheques with preprinted year (____________2000)");
  window->choosePage(2);
  control("chk2Lines")->setFocus(Qt::TabFocusReason);
  // After two focus changes, the text of the last focused control shows.
  control("Check1")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(status(), " Enable asterisks (*) to fill the empty space for word amount [print only]");
  enter("chk2Lines");
  EXPECT_TRUE(status().starts_with(" If checked the Word Amount will be split"));
  window->choosePage(12);
  enter("optAskPr(1)");
  EXPECT_EQ(status(),
            " If selected the program will ask for printer each time the Print command is used");
  enter("optAskPr(2)");
  // optAskPr(2) has no text of its own and leaves the status empty.
  EXPECT_EQ(status(), "");
  enter("cmdUninstall");
  // Entering controls without texts keeps the status empty.
  enter("picTabContainer(12)");
  EXPECT_EQ(status(), "");
  // The key box explains itself only while a key can be typed into it.
  enter("txtIDKey");
  EXPECT_TRUE(status().starts_with(" Please enter any 10 digit number"));
  enter("cmdOK");
  // Once a key is known, entering the box changes nothing, and the text of cmdOK, entered last,
  // stays.
  store.idKeyKnown = true;
  enter("txtIDKey");
  EXPECT_EQ(status(), " Close & Save changes");
}

TEST_F(Settings, CurrencyOptionsShowAndHideTheCustomControls) {
  window->choosePage(3);
  click("optCurr(0)");
  // optCurr(0) hides the custom currency controls and keeps the mark box disabled.
  EXPECT_FALSE(control("cboLang")->isVisible());
  EXPECT_FALSE(control("chkCurrSuff")->isVisible());
  EXPECT_FALSE(control("txtCurrMark")->isEnabled());
  EXPECT_EQ(control<QLineEdit>("txtCurrSpl(0)")->text(), "Dollar");
  EXPECT_EQ(control<QLabel>("Label9")->text(), "Next check#");
  click("optCurr(1)");
  // optCurr(1) shows and enables them, while chkNoFrac stays disabled.
  EXPECT_TRUE(control("cboLang")->isVisible());
  EXPECT_TRUE(control("chkFraSuff")->isVisible());
  EXPECT_TRUE(control("txtCurrMark")->isEnabled());
  EXPECT_FALSE(control("chkNoFrac")->isEnabled());

  // A blank mark is refused when leaving the box, which keeps the focus.
  type("txtCurrMark", "");
  leave("txtCurrMark");
  EXPECT_EQ(prompter.lastText(), "Please enter your currency mark or symbol.    ");
  // The previous mark "$" is put back.
  EXPECT_EQ(control<QLineEdit>("txtCurrMark")->text(), "$");
  EXPECT_TRUE(control("txtCurrMark")->hasFocus());
  type("txtCurrSpl(1)", "c?");
  leave("txtCurrSpl(1)");
  EXPECT_EQ(prompter.lastText(), "Please enter proper name (spelling) of your currency.    ");
  // After the refusal the store holds "?".
  EXPECT_EQ(store.text("txtCurrSpl(1)"), "?");
}

TEST_F(Settings, SignaturePicturesAreHeldToTheirLimit) {
  window->choosePage(9);
  click("Check5");
  struct Case {
    int width, height;
    bool accepted;
  };
  // The limits as the test holds them: 250 x 66 is accepted, and one more pixel in either
  // direction is refused.
  for (const Case c : {Case{250, 66, true}, Case{251, 66, false}, Case{250, 67, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Width and height are joined into the name, e.g. sig25066.bmp, so each case has its own file.
    const auto file =
        folder / ("sig" + std::to_string(c.width) + std::to_string(c.height) + ".bmp");
    writeImage(file, c.width, c.height);
    prompter.messages.clear();
    // Queued as the file the picker returns when Command3 is clicked.
    prompter.files.push_back(file.string());
    click("Command3");
    // An accepted picture becomes Text10, while a refused one leaves Text10 alone and shows a
    // message.
    EXPECT_EQ(store.text("Text10") == file.string(), c.accepted);
    EXPECT_EQ(prompter.messages.empty(), c.accepted) << prompter.lastText();
  }
  // The filter is in "description|patterns" form.
  EXPECT_EQ(prompter.fileFilters.back(),
            "Image Files (*.jpg;*.gif;*.bmp;*.wmf)|*.jpg;*.gif;*.bmp;*.wmf");
  // A picture format that cannot be read says so.
  folder.write("logo.wmf", std::string("\xD7\xCD\xC6\x9A\0\0", 6));
  prompter.files.push_back((folder / "logo.wmf").string());
  click("Command3");
  EXPECT_NE(prompter.lastText().find("cannot be read"), std::string::npos);
  // Leaving the box tells what is wrong in the red label.
  type("Text10", "missing.bmp");
  leave("Text10");
  EXPECT_EQ(control<QLabel>("Label2")->text(), "File not found.");
  // A missing file also hides Frame3.
  EXPECT_FALSE(control("Frame3")->isVisible());
  // sig25067.bmp is the 250 x 67 picture refused above, so the label shows the size message.
  type("Text10", (folder / "sig25067.bmp").string().c_str());
  leave("Text10");
  EXPECT_EQ(control<QLabel>("Label2")->text(), "The Image has to be 250 x 65 pixels or smaller. ");
}

TEST_F(Settings, RegisterSampleDrawsBarsAndGridAsTicked) {
  window->choosePage(6);
  // Grabs the sample picture and reads one pixel from it.
  const auto pixel = [this](int x, int y) {
    return control("Picture2")->grab().toImage().pixelColor(x, y);
  };
  // Between the white bands, at 400 twips, the bar colour shows; at x 1200 the grid line.
  if (control<QCheckBox>("Check7")->isChecked())
    click("Check7");
  EXPECT_NE(pixel(2, 27), QColor(Qt::white));
  // With Check10 and Check7 clicked, both points are white and the colour button is hidden.
  click("Check10");
  click("Check7");
  EXPECT_FALSE(control("cmdBColour")->isVisible());
  EXPECT_EQ(pixel(2, 27), QColor(Qt::white));
  EXPECT_EQ(pixel(80, 50), QColor(Qt::white)) << "no grid line";
}

TEST_F(Settings, NumberBoxesTakeOnlyWhatTheKeyFilterLetsThrough) {
  // The filter drops the letter, the minus and the second point, so "12a-3.4.5" keeps 1, 2, 3, the
  // first ".", 4 and 5, giving "123.45" in both box and store.
  type("Text9", "12a-3.4.5");
  EXPECT_EQ(control<QLineEdit>("Text9")->text(), "123.45");
  EXPECT_EQ(store.text("Text9"), "123.45");
}

// The captions speak of this system and are spelled right.
TEST_F(Settings, CaptionsNameTheSystemDefaultPrinterAndTheLeftFillers) {
  EXPECT_EQ(control<QAbstractButton>("Check14")->text(), "Enable fillers (left)");
  EXPECT_TRUE(control<QAbstractButton>("optAskPr(0)")
                  ->text()
                  .startsWith("Use the system default printer:  "));
  // No button caption names that other system.
  for (const auto *button : window->findChildren<QAbstractButton *>())
    EXPECT_FALSE(button->text().contains("Windows")) << button->text().toStdString();
}

TEST_F(Settings, HelpWithoutAHelpFileSaysSoAndAboutShowsTheVersion) {
  // The help folder named here holds no help file.
  window->setHelpFolder(QString::fromStdString((folder / "help").string()));
  window->choosePage(4);
  // F1 on page 4 looks for topic 204 and shows the path it could not find.
  QTest::keyClick(window.get(), Qt::Key_F1);
  EXPECT_TRUE(window->statusText().startsWith(" Help file not found: "));
  EXPECT_TRUE(window->statusText().endsWith("/204.html"));
  QString version;
  // The About dialog runs modally; the callback reads the version and licence, then closes it with
  // OK.
  onNextModal([&version](QWidget *about) {
    version = about->findChild<QLabel *>("Label3")->text();
    EXPECT_TRUE(about->findChild<QLabel *>("lblLicence")
                    ->text()
                    .contains("GNU General Public License, version 3 or later"));
    about->findChild<QAbstractButton *>("OKButton")->click();
  });
  click("Command2");
  EXPECT_EQ(version, "Version 5.8 (4099)");
}

TEST_F(Settings, RunNowStartsTheFinancialProgramOnlyWhenItIsNotRunning) {
  // chkRun enables the run controls, and txtRun names the script by its bare name; started[0]
  // shows it resolved inside the folder.
  folder.write("money", "#!/bin/sh\n");
  click("chkRun");
  type("txtRun", "money");
  click("cmdRunNow");
  ASSERT_EQ(shell.started.size(), 1u);
  EXPECT_EQ(shell.started[0], folder / "money");
  // While the program is reported running, Run now starts nothing.
  shell.running = true;
  click("cmdRunNow");
  EXPECT_EQ(shell.started.size(), 1u);
  shell.running = false;
  // A failed start shows a "cannot be found" message.
  shell.startWorks = false;
  click("cmdRunNow");
  EXPECT_NE(prompter.lastText().find("Program you've selected to start cannot be found."),
            std::string::npos);
  // After start-up the button still starts it; unticked, its controls are greyed.
  shell.startWorks = true;
  // The count before the next try, so one more start can be seen.
  const auto tries = shell.started.size();
  click("cmdRunNow");
  EXPECT_EQ(shell.started.size(), tries + 1);
  click("chkRun");
  // Unticking chkRun greys its box and button.
  EXPECT_FALSE(control("txtRun")->isEnabled());
  EXPECT_FALSE(control("cmdRunNow")->isEnabled());
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

TEST_F(SettingsWindowTest, QmpPageShowsItsLampsAndItsCaptureFile) {
  window->choosePage(11);
  // With Check17 ticked, the lamps show the printer and the capture file as ready.
  click("Check17");
  EXPECT_EQ(control<QLabel>("Label13")->text(), "Printer: Generic / Text Only [ready]");
  EXPECT_EQ(control<QLabel>("Label12")->text(),
            QString::fromStdString("File port: " + capture().string() + " [ready]"));
  EXPECT_FALSE(control("txtFileport")->isVisible());
  click("cmdQMPAdv");
  EXPECT_TRUE(control("txtFileport")->isVisible());
  EXPECT_EQ(control<QLabel>("lblQMPFile")->text(), "File Port ");
  // A bare file name is refused on leaving as not a complete path, but the text is kept.
  type("txtFileport", "FILEPORT.PRN");
  leave("txtFileport");
  EXPECT_TRUE(prompter.lastText().starts_with("Enter a valid (complete) filepath"));
  EXPECT_EQ(store.text("txtFileport"), "FILEPORT.PRN") << "the text is kept";
  // Command10 refreshes the lamps, and the bare name is not found.
  click("Command10");
  EXPECT_EQ(control<QLabel>("Label12")->text(), "File port: [not found]");
  // After Command4, a refresh shows the capture file ready again.
  click("Command4");
  click("Command10");
  EXPECT_EQ(control<QLabel>("Label12")->text(),
            QString::fromStdString("File port: " + capture().string() + " [ready]"));
  click("chkQMPAddress");
  EXPECT_TRUE(prompter.lastText().starts_with("All memos printed from Quicken"));
  // Refresh asks the system for its printers again: a queue removed since shows at once.
  window->setPrinterReader([] {
    return std::vector<app::PrinterInfo>{{"Office Laser", "Laser 9", "/office", true}};
  });
  click("Command10");
  EXPECT_EQ(control<QLabel>("Label13")->text(), "Printer: [not found]");
  EXPECT_EQ(control<QLabel>("Label12")->text(), "File port: [not found]");
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// The page that holds a control, so that it is used where the user sees it.
int pageOf(QWidget *widget) {
  // Walks up the parents to the first page container; mid(16) drops "picTabContainer(" and
  // chopped(1) drops ")", so "picTabContainer(12)" gives 12. A control outside every container
  // gives 0.
  for (QWidget *at = widget; at != nullptr; at = at->parentWidget())
    if (at->objectName().startsWith("picTabContainer("))
      return at->objectName().mid(16).chopped(1).toInt();
  return 0;
}

TEST_F(SettingsWindowTest, EverySettingChangedInTheWindowSurvivesOkAndTheReload) {
  // Values for boxes whose contents are checked; other text boxes get "New " plus their name.
  const std::map<std::string, QString> typed = {
      {"Text9", "2001"},          {"txtUnd", "&"},          {"txtCurrMark", "kr"},
      {"txtCurrSpl(0)", "Krone"}, {"txtCurrSpl(1)", "ore"}, {"txtBlockSpacing", "3.5"},
      {"Text7", "7654321"},       {"Text8", "12345"}};
  // Names of files, and the pictures they switch on, have tests of their own.
  const std::set<std::string> fileNames = {"Text10", "Text13", "txtRun",
                                           "Check5", "Check8", "Check15"};
  // Counts the controls really changed; the test needs more than 40.
  int changed = 0;
  for (const auto &controlSpec : settings::kControls) {
    const std::string name(controlSpec.name);
    // Skips settings not kept in the file, and the file-name controls.
    if (!settings::storedInFile(name) || fileNames.contains(name))
      continue;
    // Option groups are found by their first button, "(0)".
    QWidget *widget = controlSpec.kind == settings::ControlKind::Option
                          ? control((name + "(0)").c_str())
                          : control(name.c_str());
    // Turns to the control's page so that the visibility and enabled checks mean what the user
    // sees.
    window->choosePage(pageOf(widget));
    // Hidden or disabled controls are left alone, as a user could not change them.
    if (!widget->isVisible() || !widget->isEnabled())
      continue;
    ++changed;
    switch (controlSpec.kind) {
    case settings::ControlKind::Check:
      click(name.c_str());
      break;
    case settings::ControlKind::Text:
      type(name.c_str(),
           typed.contains(name) ? typed.at(name) : QString::fromStdString("New " + name));
      // Leaving runs the box's leave check, as moving on to another control would.
      leave(name.c_str());
      break;
    case settings::ControlKind::List:
      widget->setFocus(Qt::TabFocusReason);
      // Down arrow picks the next list item.
      QTest::keyClick(widget, Qt::Key_Down);
      break;
    case settings::ControlKind::Option: {
      // The next option wraps: optCurr has two buttons and the others three, so index 2 goes to 0.
      const int next = (store.index(controlSpec) + 1) % (name == "optCurr" ? 2 : 3);
      click((name + "(" + std::to_string(next) + ")").c_str());
      break;
    }
    }
  }
  EXPECT_GT(changed, 40);
  // Listing of the store before OK; OK writes the file and reads it back, and the listing must not
  // change.
  const auto shown = settings::settingsListing(store);
  window->choosePage(1);
  click("cmdOK");
  EXPECT_FALSE(window->isVisible()) << prompter.lastText();
  EXPECT_EQ(settings::settingsListing(store), shown);

  // Another store reading the file sees the same.
  ScriptedPrompter otherPrompter;
  settings::SettingsStore other(otherPrompter, "$");
  other.dataFolder = folder.path().string();
  other.setPrinterList(store.printerList());
  settings::LoadRequest request;
  request.dataFolder = folder.path();
  request.dataFile = kFile;
  settings::loadData(other, request);
  EXPECT_EQ(settings::settingsListing(other), shown);
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// The archive box is the account's extras setting, not the settings file's: shown from the
// extras file as the window opens, written there by OK alone, and let go by Cancel.
TEST_F(Settings, TheArchiveBoxIsTheAccountsExtrasSettingWrittenByOk) {
  // Extras1.ini starts with one other setting, which is kept throughout.
  folder.write("Extras1.ini", "date.style=x\n");
  auto *box = control<QCheckBox>("chkArchive");
  onNextModal([this, box](QWidget *) {
    window->choosePage(7);
    EXPECT_EQ(box->text().toStdString(), "Keep a PDF copy of every printed cheque");
    EXPECT_FALSE(box->isChecked());
    click("chkArchive");
    saveScreenshot(window.get(), "settings_register_archive");
    click("cmdCancel");
  });
  EXPECT_EQ(window->openModal(), QDialog::Rejected);
  // Cancel leaves the extras file untouched.
  EXPECT_EQ(folder.read("Extras1.ini"), "date.style=x\n");

  onNextModal([this, box](QWidget *) {
    EXPECT_FALSE(box->isChecked()) << "Cancel let the tick go";
    click("chkArchive");
    click("cmdOK");
  });
  EXPECT_EQ(window->openModal(), QDialog::Accepted);
  // OK writes archive.on=1 ahead of the existing line.
  EXPECT_EQ(folder.read("Extras1.ini"), "archive.on=1\ndate.style=x\n");
  // A third opening shows the tick that OK wrote.
  onNextModal([this, box](QWidget *) {
    EXPECT_TRUE(box->isChecked());
    click("cmdCancel");
  });
  window->openModal();
}

} // namespace
} // namespace qm::test
