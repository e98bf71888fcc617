/*
 * Tests three rules of the settings window: the signature size limit in twips, the status-bar
 * texts for each control and event with the document word filled in, and the order of the printer
 * list. Expected strings are compared exactly, so doubled and leading blanks matter.
 */
#include "core/app/twips.h"
#include "core/settings/signature_fit.h"
#include "core/settings_window/settings_pages.h"
#include "core/settings_window/settings_window.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::settings;
using namespace qm::settings_window;

// 3750 by 1000 twips is the largest size that fits, limits included. One twip more in either
// direction fails.
TEST(SettingsWindowRules, SignatureLimitsHoldToTheTwip) {
  EXPECT_TRUE(settings::signatureFits(3750, 1000));
  EXPECT_FALSE(settings::signatureFits(3751, 1000));
  EXPECT_FALSE(settings::signatureFits(3750, 1001));
  // In screen pixels: 250 x 66 fit, one pixel more in either direction does not.
  EXPECT_TRUE(settings::signatureFits(250 * app::kTwipsPerPixel, 66 * app::kTwipsPerPixel));
  // The same limit, counted in whole screen pixels through kTwipsPerPixel.
  EXPECT_FALSE(settings::signatureFits(251 * app::kTwipsPerPixel, 66 * app::kTwipsPerPixel));
  EXPECT_FALSE(settings::signatureFits(250 * app::kTwipsPerPixel, 67 * app::kTwipsPerPixel));
}

// An empty optional means the control has no status text for that event, while "" means the text
// shown is blank. Pointer and focus texts may differ: chkACaseWA's pointer text has a doubled
// blank.
TEST(SettingsWindowRules, StatusTextsNameTheDocumentAndKeepTheirBlanks) {
  struct Case {
    const char *control;
    StatusEvent event;
    const char *word;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"Text9", StatusEvent::Focus, "Check", " Enter the next check number for record keeping"},
      {"chk2copies", StatusEvent::Pointer, "Cheque",
       " If checked the program will print cheque and its carbon copy"},
      {"Check10", StatusEvent::Pointer, "Cheque",
       " Check to disable color bars in Cheque Register and Payee Editor windows"},
      {"chkACaseWA", StatusEvent::Pointer, "Check",
       " If checked the case will automatically be adjusted in  word amount"},
      {"chkACaseWA", StatusEvent::Focus, "Check",
       " If checked the case will automatically be adjusted in word amount"},
      {"chk2Lines", StatusEvent::Focus, "Check", std::nullopt},
      {"cmdHelp", StatusEvent::Focus, "Check", std::nullopt},
      {"Frame1(0)", StatusEvent::Pointer, "Check", ""},
      {"chkNoFrac", StatusEvent::Pointer, "Check",
       " If checked no fraction divisor (/100) will be printed.  For checks with preprinted  "
       "\"/100\""},
  };
  // The document word passed in replaces the word inside the text, as "Cheque" shows in the
  // chk2copies and Check10 rows.
  for (const auto &c : cases)
    EXPECT_EQ(statusText(c.control, c.event, c.word), c.text) << c.control;
  // optAskPr takes an extra argument, and with 0 its focus text is blank.
  EXPECT_EQ(statusText("optAskPr", StatusEvent::Focus, "Check", 0), "");
}

// The default printer moves to the front, the others keep their given order, and "Generic / Text
// Only" is dropped. The list box text and the optAskPr(0) caption both name the default.
TEST(SettingsWindowRules, PrinterListPutsTheDefaultFirstAndLeavesOutTheTextOnlyPrinter) {
  test::ScriptedPrompter prompter;
  SettingsStore store(prompter, "$");
  fillPrinterList(store, {{"Print to PDF", "", "", false},
                          {"Generic / Text Only", "", "", false},
                          {"Office Laser", "", "", true},
                          {"Label Writer", "", "", false}});
  EXPECT_EQ(store.printerList(),
            (std::vector<std::string>{"Office Laser", "Print to PDF", "Label Writer"}));
  EXPECT_EQ(store.text("cboPrinters"), "Office Laser");
  EXPECT_EQ(store.caption("optAskPr(0)"), "Use the system default printer:  Office Laser");
}
