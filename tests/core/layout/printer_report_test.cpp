/*
 * Tests the printer report. printerReportRows turns a PrinterProperties into 22 named rows with
 * formatted values, and printerReportTitle names the printer. printerReportMail builds a mailto
 * link, which mailPrinterReport hands to a Shell, prompting when the shell cannot open it.
 */
#include "core/app/messages.h"
#include "core/layout/printer_report.h"

#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace qm::layout;

namespace {

// Indexes the rows by property name, so lookups do not depend on row order.
std::map<std::string, std::string> rowsOf(const qm::app::PrinterProperties &properties) {
  std::map<std::string, std::string> rows;
  for (const auto &row : printerReportRows(properties))
    rows[row.property] = row.value;
  return rows;
}

TEST(PrinterReport, RowsFromWhatThePrinterTells) {
  qm::app::PrinterProperties office;
  office.printer = {"Office", "Laser 5", "/dev/usb/lp0", false};
  office.resolution = 300;
  office.orientation = 2;
  office.paperWidth = 16838;
  office.paperHeight = 11906;
  office.paperSize = 9;
  office.track = false;
  const auto rows = printerReportRows(office);
  // The row count is fixed, and names can carry trailing blanks, as "Driver " does.
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows[1].property, "Driver ");
  const auto byName = rowsOf(office);
  EXPECT_EQ(byName.at("Resolution"), "300 dpi");
  EXPECT_EQ(byName.at("Orientation"), "Landscape");
  // 16838 twips over 1440 per inch is 11.693 in, shown to three places.
  EXPECT_EQ(byName.at("Paper Width"), "16838 twips (11.693 in)");
  EXPECT_EQ(byName.at("Paper Size"), "A4");
  EXPECT_EQ(byName.at("Track"), "False");
  // 1440 twips per inch over 300 dpi gives 4.8.
  EXPECT_EQ(byName.at("Twips per pixel X"), "4.8");
  EXPECT_EQ(printerReportTitle(office.printer), " Selected Printer Info (Office)");

  // What the printer does not tell shows each row's default; another paper is "Invalid!".
  qm::app::PrinterProperties bare;
  bare.printer.deviceName = "Shed";
  // Paper size 9 reads as A4 above; 8 is not recognised and reads as "Invalid!".
  bare.paperSize = 8;
  const auto defaults = rowsOf(bare);
  EXPECT_EQ(defaults.at("Paper Size"), "Invalid!");
  // 15840 twips is exactly 11 in, shown without decimals.
  EXPECT_EQ(defaults.at("Paper Height"), "15840 twips (11 in)");
  EXPECT_EQ(defaults.at("Scale Mode"), "Twip");
  EXPECT_EQ(defaults.at("Copies"), "1");
  EXPECT_EQ(defaults.at("Twips per pixel Y"), "2.4");
}

// A Shell that never starts programs, records the URL it is asked to open and returns accept as
// the result.
struct RefusingShell : qm::app::Shell {
  std::string opened;
  bool accept = false;
  bool startProgram(const std::filesystem::path &, const std::filesystem::path &, bool) override {
    return false;
  }
  bool isProgramRunning(const std::filesystem::path &) const override { return false; }
  bool openUrl(const std::string &url) override {
    opened = url;
    return accept;
  }
};

TEST(PrinterReport, MailLink) {
  namespace app = qm::app::msg;
  // The subject carries the version as major.minor.revision, taken from the message constants.
  const auto version = std::to_string(app::kVersionMajor) + "." +
                       std::to_string(app::kVersionMinor) + "." +
                       std::to_string(app::kVersionRevision);
  const auto link = printerReportMail("help@example.org");
  EXPECT_EQ(link.rfind("mailto:help@example.org?subject=Windows%20Printer%20Info%20(Quillmark%20" +
                           version + ")&body=From%20the%20Author:",
                       0),
            0u)
      << link;
  // The body is URL-encoded, with %20 for blanks, %0d%0a for line breaks and %23 for '#'. Each
  // unknown value shows as '?'.
  EXPECT_NE(link.find("dialog:%0d%0a%0d%0aDeviceName:%20?%0d%0aDriver:%20?"), std::string::npos);
  EXPECT_NE(link.find("Page%23:%20?"), std::string::npos);
  EXPECT_TRUE(link.ends_with("T%20per%20P%20Y:%20?"));

  RefusingShell shell;
  qm::test::ScriptedPrompter prompter;
  EXPECT_FALSE(mailPrinterReport(shell, prompter, "help@example.org"));
  EXPECT_EQ(shell.opened, link);
  // On refusal the prompt reports error 0; after a successful open, no further message is added.
  EXPECT_EQ(prompter.lastText(), "Cannot start your email client.   Error: 0   ");
  shell.accept = true;
  EXPECT_TRUE(mailPrinterReport(shell, prompter, "help@example.org"));
  EXPECT_EQ(prompter.messages.size(), 1u);
}

} // namespace
