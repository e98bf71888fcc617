/*
 * Tests the cheque print path. A fixture joins a renderer, a set of recording printers and a
 * scripted prompter into one PrintJobContext. The tests then drive actualPrint, loadPrinterDialog,
 * printerChoices, selectedPrinter, applyPrinterMode and endorsePrint through that context. The
 * recording printers log each call as a text event and each drawing call on their surface, so the
 * tests compare those logs with the expected sequence. The current printer and the success and
 * dialog flags live in the shared PrintState, which these calls read and update.
 */
#include "core/layout/print_job.h"

#include "tests/support/recording_printers.h"
#include "tests/support/recording_surface.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm::layout;
using qm::app::PrintDialogAnswer;

namespace {

// The renderer and context are built from the members declared above them, so those members must
// stay declared first.
struct PrintJobFixture : ::testing::Test {
  qm::test::TempFolder data;
  LayoutRecord record;
  qm::layout::ChequeFace face;
  RenderSettings settings;
  qm::test::RecordingSurface preview, picture;
  qm::test::ScriptedPrompter prompter;
  ChequeRenderer renderer{record, face, settings, preview, picture, prompter};
  // Index 0 is the PDF printer. Index 1, "Office", is the only entry flagged true, and the tests
  // treat it as the default. Index 2 is the generic text printer, which the dialog refuses.
  qm::test::RecordingPrinters printers{
      qm::test::RecordingPrinter::kLandscape,
      {{"Print to PDF", "", "", false},
       {"Office", "HP LaserJet", "/dev/usb/lp0", true},
       {"Generic / Text Only", "Generic", "/tmp/capture.prn", false}}};
  PrintState state;
  // Tests later assign options and closePrintSample on this context; "1001" is the cheque number
  // the last job reports.
  PrintJobContext context{renderer,    record,       printers, state,  {},
                          data.path(), "Layout.dat", prompter, "1001", {}};

  void SetUp() override {
    record.setDefaultPositions();
    record.setDefaultFonts();
    face.payee = "ACME";
    face.amountText = "12.00";
    face.dateText = "12/24/2026";
    // actualPrint checks that this file exists in the data folder; removing it is the refusal case
    // below.
    data.write("Layout.dat", "\"x\"\r\n");
    // The fixture starts on Office, so every job's first event reads "open Office".
    state.current = printers.list[1];
  }
  std::vector<std::string> printerEvents() const { return printers.events; }
};

TEST_F(PrintJobFixture, ChequeJobFollowsThePrinterOptions) {
  // Each case pairs a six-flag option set with the printer events it must produce and with whether
  // the first surface call has empty text. The first flag adds a "letter" event, and the last case
  // ends on "new page" rather than "end".
  struct Case {
    PrinterOptions options;
    std::vector<std::string> events;
    bool emptyText;
  } cases[] = {
      {{}, {"open Office", "copies 1", "end"}, true},
      {{true, false, false, false, false, false},
       {"open Office", "copies 1", "letter", "end"},
       true},
      {{false, true, false, false, false, false}, {"open Office", "copies 1", "end"}, false},
      {{false, false, true, true, false, true}, {"open Office", "copies 1", "new page"}, true},
  };
  for (const auto &c : cases) {
    // Both logs are cleared each round, so a case sees only its own job's events.
    printers.events.clear();
    printers.surface.calls.clear();
    context.options = c.options;
    EXPECT_TRUE(actualPrint(context));
    EXPECT_TRUE(state.bPSuccess);
    // renderer.printing must be back to false after every job, whatever the options.
    EXPECT_FALSE(renderer.printing);
    EXPECT_EQ(printers.events, c.events);
    ASSERT_FALSE(printers.surface.calls.empty());
    EXPECT_EQ(printers.surface.calls.front().text.empty(), c.emptyText);
    EXPECT_TRUE(printers.surface.textStarting("ACME"));
  }
  // printers.jobs keeps every job, so back() is the last case's job; its orientation comes from
  // the kLandscape printer and its number from the context.
  ASSERT_FALSE(printers.jobs.empty());
  EXPECT_EQ(printers.jobs.back().orientation, qm::app::Orientation::Landscape);
  EXPECT_EQ(printers.jobs.back().chequeNumber, "1001");
}

TEST_F(PrintJobFixture, MissingLayoutRefusesToPrint) {
  std::filesystem::remove(data / "Layout.dat");
  // Set to true first, so the check below proves that the refusal clears it.
  state.bPSuccess = true;
  EXPECT_FALSE(actualPrint(context));
  EXPECT_FALSE(state.bPSuccess);
  // The printer was never opened, so not even an open event is logged.
  EXPECT_TRUE(printers.events.empty());
  EXPECT_EQ(prompter.lastText(), " Layout file Layout.dat does not exist.       \r\n"
                                 " You will not be able to print without the layout.    \r\n"
                                 " Please reinstall the program or use layout editor.");
  EXPECT_EQ(prompter.messages.back().title, "Layout Editor");
}

TEST_F(PrintJobFixture, AJobThePrinterRefusesIsNotASuccess) {
  bool sampleClosed = false;
  // The callback records whether the print sample would be closed; neither failure may close it.
  context.closePrintSample = [&] { sampleClosed = true; };
  for (bool atOpen : {true, false}) {
    // The first round fails when the printer opens and the second when the job ends. Either way
    // the prompt must name the error and say nothing was printed, and the open failure also names
    // the printer.
    printers.failOpen = atOpen ? "Printer offline" : "";
    printers.failEnd = atOpen ? "" : "Out of paper";
    EXPECT_FALSE(actualPrint(context));
    EXPECT_FALSE(state.bPSuccess);
    EXPECT_FALSE(renderer.printing);
    EXPECT_NE(prompter.lastText().find(atOpen ? "Printer offline (Office)" : "Out of paper"),
              std::string::npos);
    EXPECT_NE(prompter.lastText().find("Nothing was printed."), std::string::npos);
  }
  EXPECT_FALSE(sampleClosed);
}

TEST_F(PrintJobFixture, PrinterDialogOnlyWhenAsked) {
  int copies = 0;
  // WindowsDefault with the third argument true raises copies from 0 to 2 and shows no dialog.
  loadPrinterDialog(context, PrinterMode::WindowsDefault, true, copies);
  EXPECT_EQ(copies, 2); // the carbon copy
  EXPECT_TRUE(prompter.printDialogs.empty());

  // skipDialog suppresses the dialog even in AskEachTime mode.
  state.skipDialog = true;
  loadPrinterDialog(context, PrinterMode::AskEachTime, false, copies);
  EXPECT_TRUE(prompter.printDialogs.empty());

  state.skipDialog = false;
  // The answer matches "Print to PDF" regardless of case. The dialog opens on the current printer,
  // Office, with the copy count passed in.
  prompter.printDialogAnswers = {PrintDialogAnswer{false, "print to pdf"}};
  copies = 1;
  loadPrinterDialog(context, PrinterMode::AskEachTime, false, copies);
  ASSERT_EQ(prompter.printDialogs.size(), 1u);
  EXPECT_EQ(prompter.printDialogs[0].flags, 524428);
  EXPECT_EQ(prompter.printDialogs[0].deviceName, "Office");
  EXPECT_EQ(prompter.printDialogs[0].copies, 1);
  EXPECT_EQ(state.current.deviceName, "Print to PDF");

  // A cancelled dialog sets dialogCancelled and leaves the current printer as it was.
  prompter.printDialogAnswers = {PrintDialogAnswer{true, ""}};
  loadPrinterDialog(context, PrinterMode::AskEachTime, false, copies);
  EXPECT_TRUE(state.dialogCancelled);
  EXPECT_EQ(state.current.deviceName, "Print to PDF");

  // An unknown name keeps the current printer.
  prompter.printDialogAnswers = {PrintDialogAnswer{false, "Nowhere"}};
  loadPrinterDialog(context, PrinterMode::AskEachTime, false, copies);
  EXPECT_EQ(state.current.deviceName, "Print to PDF");
}

TEST_F(PrintJobFixture, GenericTextOnlyIsRefusedTwice) {
  int copies = 3;
  state.current = printers.list[0]; // the default printer is where the warning sends it
  // Both answers name the generic printer in other letter cases, so both are refused. The first
  // refusal asks for a retry and reopens the dialog at one copy; the second falls back to Office.
  prompter.printDialogAnswers = {PrintDialogAnswer{false, "generic / text only"},
                                 PrintDialogAnswer{false, "GENERIC / TEXT ONLY"}};
  loadPrinterDialog(context, PrinterMode::AskEachTime, false, copies);
  ASSERT_EQ(prompter.printDialogs.size(), 2u);
  EXPECT_EQ(prompter.printDialogs[1].copies, 1);
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text,
            "Output to: GENERIC / TEXT ONLY not allowed.  Please retry.      ");
  EXPECT_EQ(prompter.messages[1].text,
            "Output to: GENERIC / TEXT ONLY not allowed.  Sending to default printer.      ");
  EXPECT_EQ(state.current.deviceName, "Office");

  prompter.messages.clear();
  prompter.printDialogAnswers = {PrintDialogAnswer{false, "Generic / Text Only"},
                                 PrintDialogAnswer{false, "Print to PDF"}};
  // Here the retry picks the PDF printer, so only one refusal message appears.
  loadPrinterDialog(context, PrinterMode::AskEachTime, false, copies);
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(state.current.deviceName, "Print to PDF");
}

TEST_F(PrintJobFixture, PrinterModesAndTheChoiceList) {
  // The generic printer is left out of the choices and Office comes first; an unknown name selects
  // the first choice.
  EXPECT_EQ(printerChoices(printers.list), (std::vector<std::string>{"Office", "Print to PDF"}));
  EXPECT_EQ(selectedPrinter(printerChoices(printers.list), "Print to PDF"), "Print to PDF");
  EXPECT_EQ(selectedPrinter(printerChoices(printers.list), "Gone"), "Office");

  state.current = printers.list[0];
  // WindowsDefault takes the flagged default printer, Fixed takes the named one, and AskEachTime
  // keeps the current choice for the dialog.
  applyPrinterMode(state, PrinterMode::WindowsDefault, "", printers.list);
  EXPECT_EQ(state.current.deviceName, "Office");
  applyPrinterMode(state, PrinterMode::Fixed, "Print to PDF", printers.list);
  EXPECT_EQ(state.current.deviceName, "Print to PDF");
  applyPrinterMode(state, PrinterMode::AskEachTime, "Office", printers.list);
  EXPECT_EQ(state.current.deviceName, "Print to PDF");
  applyPrinterMode(state, PrinterMode::Fixed, "Generic / Text Only", printers.list);
  EXPECT_EQ(state.current.deviceName, "Office"); // not in the list: its first entry
}

TEST_F(PrintJobFixture, EndorsementStampPlacement) {
  EndorseRequest request{1, "0.5", "1.25", qm::app::Picture{"stamp.png", 1000, 400}};
  EXPECT_TRUE(endorsePrint(context, request, '.'));
  // Landscape origin (7200, 4140); top 1.25 in, left 0.5 in of a 2.75 in cheque.
  const auto stamp = printers.surface.calls.back();
  EXPECT_EQ(stamp.kind, "picture");
  // At 1440 units an inch, a top of 1.25 in adds 1800 across. Down the sheet, 2.75 less 0.5 in is
  // 2.25 in, or 3240, and the expected y takes off the picture's height of 400.
  EXPECT_EQ(stamp.x1, 7200 + 1800);
  EXPECT_EQ(stamp.y1, 4140 + 3240 - 400);
  EXPECT_EQ(printers.events.back(), "end");

  printers.events.clear();
  request.toDo = 0;
  EXPECT_FALSE(endorsePrint(context, request, '.'));
  EXPECT_TRUE(printers.events.empty());
}

} // namespace
