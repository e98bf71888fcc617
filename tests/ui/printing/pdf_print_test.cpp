// Prints a real cheque to PDF and reads it back with pdftotext -bbox to see where the
// texts landed on the sheet.
#include "core/app/null_surface.h"
#include "core/layout/print_job.h"
#include "platform/qt_printers.h"

#include "tests/support/pdf_text.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/printing/test_application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

using namespace qm::layout;

namespace {

// The renderer is built from the members declared above it, so they already exist when it is made;
// state is filled in per job.
struct PdfPrint : ::testing::Test {
  qm::test::TempFolder data;
  LayoutRecord record;
  qm::layout::ChequeFace face;
  RenderSettings settings;
  qm::app::NullSurface preview, picture;
  qm::test::ScriptedPrompter prompter;
  ChequeRenderer renderer{record, face, settings, preview, picture, prompter};
  PrintState state;

  void SetUp() override {
    // The application must exist before any Qt printing or font work.
    qm::test::ensureApplication();
    record.setDefaultPositions();
    record.setDefaultFonts();
    // A 5.000 in top margin is 7200 twips, the portrait oy in the first test.
    record.marginTop = "5.000";
    data.write("Layout.dat", "\"x\"\r\n");
    face.payee = "Acme Supplies";
    face.amountText = "1,234.56";
    face.dateText = "12/24/2026";
    face.memo = "Invoice 77";
    face.wordsLine = "One thousand two hundred thirty-four and 56/100" + std::string(100, '*');
  }

  std::string print(const std::string &name) {
    qm::platform::QtPrinterList printers({data.path(), data / name});
    state.current = printers.printers().back(); // "Print to PDF", never a real printer
    PrintJobContext context{renderer,    record,       printers, state,  {},
                            data.path(), "Layout.dat", prompter, "1001", {}};
    EXPECT_TRUE(actualPrint(context)) << prompter.lastText();
    // pdftotext -bbox gives each word with its box in points, which pdfWords reads back.
    const auto result = qm::test::pdfToText(data / name, {"-bbox"});
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
  }
};

TEST_F(PdfPrint, TextsLandWhereTheLayoutPutsThem) {
  // Both orientations run through the same checks; only the origin and the page size swap.
  for (bool landscape : {true, false}) {
    record.landscape = landscape;
    const auto html = print(landscape ? "landscape.pdf" : "portrait.pdf");
    double width = 0, height = 0;
    const auto words = qm::test::pdfWords(html, width, height);
    // 792 by 612 points is the 11 by 8.5 in sheet, turned for landscape.
    EXPECT_NEAR(width, landscape ? 792 : 612, 0.5);
    EXPECT_NEAR(height, landscape ? 612 : 792, 0.5);
    // The printing origin is the page preview's: the placement on the whole sheet.
    const double ox = landscape ? 7200 : 4140;
    const double oy = landscape ? 4140 : 7200;
    auto expectAt = [&](const std::string &word, long x, long y) {
      const auto found = words.find(word);
      ASSERT_NE(found, words.end()) << word << "\n" << html;
      // Twips become points by dividing by 20; for portrait "Acme" that is x = (4140 + 1321 + 50)
      // / 20 = 275.55 and y = (7200 + 1490) / 20 = 434.5.
      EXPECT_NEAR(found->second.x, (ox + x + 50) / 20.0, 1.0) << word;
      EXPECT_NEAR(found->second.y, (oy + y) / 20.0, 1.0) << word;
    };
    expectAt("Acme", 1321, 1490);
    expectAt("1,234.56", 6865, 1476);
    expectAt("One", 457, 1944);
    expectAt("12/24/2026", 5425, 900);
    expectAt("Invoice", 817, 3060);
  }
}

TEST_F(PdfPrint, SampleTextsArePrinted) {
  // In sample view the captions are printed in place of the face's values.
  renderer.sampleView = true;
  const auto html = print("sample.pdf");
  EXPECT_NE(html.find(">Payee</word>"), std::string::npos);
  EXPECT_NE(html.find(">Memo/account</word>"), std::string::npos);
}

TEST_F(PdfPrint, AnUnwritableFileIsAFailedJob) {
  // "blocked" is a plain file, so the PDF cannot be made under it; the job fails and the user is
  // told.
  data.write("blocked", "");
  qm::platform::QtPrinterList printers({data.path(), data / "blocked" / "x.pdf"});
  state.current = printers.printers().back(); // "Print to PDF", never a real printer
  PrintJobContext context{renderer,    record,       printers, state,  {},
                          data.path(), "Layout.dat", prompter, "1001", {}};
  EXPECT_FALSE(actualPrint(context));
  EXPECT_FALSE(state.bPSuccess);
  EXPECT_NE(prompter.lastText().find("Nothing was printed."), std::string::npos);
}

TEST_F(PdfPrint, EachPdfJobGetsItsOwnFile) {
  // With no file given, each PDF job gets a fresh name in the out folder.
  qm::platform::QtPrinterList printers({data / "out", std::nullopt});
  const auto list = printers.printers();
  EXPECT_EQ(list.back().deviceName, "Print to PDF");
  EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto &p) { return p.isDefault; }), 1);
  state.current = list.back();
  PrintJobContext context{renderer,    record,       printers, state,   {},
                          data.path(), "Layout.dat", prompter, "10/01", {}};
  ASSERT_TRUE(actualPrint(context));
  ASSERT_TRUE(actualPrint(context));
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(data / "out"))
    names.push_back(entry.path().filename().string());
  ASSERT_EQ(names.size(), 2u);
  // A stamp of date and time, then the number; a second job in the same second takes -2.
  for (const auto &name : names)
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(Quillmark-\d{8}-\d{6}-1001(-2)?\.pdf)")))
        << name;
}

// The page a job prints on, as wide as the paper in the job's orientation.
TEST_F(PdfPrint, PageWidthFollowsTheOrientation) {
  qm::platform::QtPrinterList printers({data / "out", std::nullopt});
  const auto pdf = printers.printers().back();
  qm::app::PrintJobSetup setup;
  setup.orientation = qm::app::Orientation::Landscape;
  // Page widths are in twips, 1440 to the inch.
  EXPECT_EQ(printers.open(pdf, setup)->pageWidth(), 15840); // 11 in
  setup.orientation = qm::app::Orientation::Portrait;
  EXPECT_EQ(printers.open(pdf, setup)->pageWidth(), 12240); // 8.5 in
}

} // namespace
