#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace qm::test;

namespace {

constexpr double kBandPoints = 792.0 / 3; // a third of a letter page

ProgramResult run(const TempFolder &data, std::vector<std::string> args) {
  args.insert(args.begin(), {"--locale", "en_US", "--today", "2026-12-13"});
  return quillmark(data, args);
}

std::vector<std::filesystem::path> pdfsIn(const std::filesystem::path &folder) {
  std::vector<std::filesystem::path> files;
  for (const auto &file : std::filesystem::directory_iterator(folder))
    files.push_back(file.path());
  std::sort(files.begin(), files.end());
  return files;
}

const char *const kPayees[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf"};

} // namespace

// Seven cheques on three-up stock: three sheets (3 + 3 + 1), one PDF each, seven register
// lines in number order; the first sheet read back shows its cheques a third of a page apart.
TEST(SheetCli, ABatchOfSevenPrintsOnThreeSheets) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {"NoConf=1"}, "2,000.00"));
  const auto align = run(data, {"align", "--sheet", "3"});
  ASSERT_EQ(align.status, 0) << align.err;
  EXPECT_NE(
      align.out.find("Cheques=3\nNext=top\ntop=0.000 0.000 at 1.250 0.000\n"
                     "middle=0.000 0.000 at 1.250 3.667\nbottom=0.000 0.000 at 1.250 7.333\n"),
      std::string::npos)
      << align.out;

  std::string list;
  for (int i = 0; i < 7; ++i)
    list += std::string("1,") + kPayees[i] + ",," + std::to_string(i + 1) + ".00\r\n";
  data.write("seven.csv", list);
  const auto pdfs = data / "pdf";
  const auto r = run(data, {"batch", (data / "seven.csv").string(), "--pdf", pdfs.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string expectedOut, expectedRegister;
  for (int i = 0; i < 7; ++i) {
    const std::string number = std::to_string(1001 + i), amount = std::to_string(i + 1) + ".00";
    expectedOut += std::string(kPayees[i]) + "\t" + amount + "\tprinted\t" + number + "\n";
    expectedRegister +=
        "\"" + number + "\",\"Dec 13, 2026\",\"" + kPayees[i] + "\",\"\",\"$ " + amount + "\"\r\n";
  }
  EXPECT_EQ(r.out, expectedOut + "printed=7\tmisprinted=0\tskipped=0\tbalance=1,972.00\n");
  EXPECT_EQ(data.read("Register1.dat"), expectedRegister);

  const auto files = pdfsIn(pdfs);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_TRUE(files[0].filename().string().ends_with("-1001-1003.pdf")) << files[0];
  EXPECT_TRUE(files[1].filename().string().ends_with("-1004-1006.pdf")) << files[1];
  EXPECT_TRUE(files[2].filename().string().ends_with("-1007.pdf")) << files[2];

  double width = 0, height = 0;
  const auto words = pdfWords(pdfToText(files[0], {"-bbox"}).out, width, height);
  EXPECT_NEAR(width, 612, 0.5); // the sheet stands upright
  EXPECT_NEAR(height, 792, 0.5);
  std::vector<PdfWord> at;
  for (const char *payee : {"Alpha", "Bravo", "Charlie"}) {
    const auto found = words.find(payee);
    ASSERT_NE(found, words.end()) << payee;
    at.push_back(found->second);
  }
  for (std::size_t i = 1; i < at.size(); ++i) {
    EXPECT_NEAR(at[i].x, at[0].x, 0.5) << kPayees[i];
    EXPECT_NEAR(at[i].y - at[0].y, i * kBandPoints, 0.5) << kPayees[i];
  }
  // The top cheque stands 1.25 in across, at the top of the page.
  EXPECT_GT(at[0].x, 90);
  EXPECT_LT(at[0].y, kBandPoints / 2);
  EXPECT_EQ(words.count("Delta"), 0u);
  // The third sheet's middle and bottom are still free.
  EXPECT_NE(data.read("Extras1.ini").find("sheet.next=middle\n"), std::string::npos);
}

TEST(SheetCli, ASingleChequeTakesTheNextFreePlaceOrTheOneNamed) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {"NoConf=1"}, "2,000.00"));
  const auto print = [&](std::vector<std::string> extra) {
    std::vector<std::string> args{
        "print", "--payee", "Acme", "--amount", "5", "--pdf", (data / "c.pdf").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(data, args);
  };
  // One a page: no place to name, and nothing written for the sheet.
  auto r = print({"--place", "top"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("one cheque a page"), std::string::npos) << r.err;
  EXPECT_EQ(print({"--place", "side"}).status, 2);
  r = print({});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("place="), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(data / "Extras1.ini"));

  ASSERT_EQ(run(data, {"align", "--sheet", "3"}).status, 0);
  const struct {
    std::vector<std::string> extra;
    const char *place;
    const char *next;
  } steps[] = {
      {{}, "top", "middle"}, {{"--place", "bottom"}, "bottom", "top"}, {{}, "top", "middle"}};
  for (const auto &step : steps) {
    r = print(step.extra);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(std::string("place=") + step.place + "\n"), std::string::npos) << r.out;
    EXPECT_NE(data.read("Extras1.ini").find(std::string("sheet.next=") + step.next + "\n"),
              std::string::npos)
        << step.place;
  }
  // The bottom place's cheque read back: in the last third of the upright page.
  r = print({"--place", "bottom"});
  ASSERT_EQ(r.status, 0) << r.err;
  double width = 0, height = 0;
  const auto words = pdfWords(pdfToText(data / "c.pdf", {"-bbox"}).out, width, height);
  ASSERT_EQ(words.count("Acme"), 1u);
  EXPECT_GT(words.find("Acme")->second.y, 2 * kBandPoints);
}

TEST(SheetCli, PlaceOffsetsAreKeptAndOnesOffTheSheetRefused) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "2,000.00"));
  auto r = run(data, {"align", "--sheet", "3", "--sheet-offset", "middle", "0.1", "-0.05"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("middle=0.100 -0.050 at 1.350 3.617\n"), std::string::npos) << r.out;
  r = run(data, {"align", "--sheet-offset", "bottom", "0", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("off the sheet"), std::string::npos) << r.err;
  EXPECT_NE(data.read("Extras1.ini").find("sheet.offset.middle.y=-0.050\n"), std::string::npos);
  EXPECT_EQ(data.read("Extras1.ini").find("sheet.offset.bottom.y=1"), std::string::npos);
  // Back to one a page: the layout's own place again, the offsets kept for later.
  r = run(data, {"align", "--sheet", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("Cheques="), std::string::npos) << r.out;
  EXPECT_NE(data.read("Extras1.ini").find("sheet.cheques=1\n"), std::string::npos);
}

// The QMP run on three-up stock from the sheet's middle place: the first two captured cheques
// finish that sheet, the next two go on a new one; a PDF a sheet, each cheque booked in order.
TEST(SheetCli, QmpPrintFillsTheSheetBeforeStartingTheNext) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {"NoConf=1", "QMPDate=0"}, "2,000.00"));
  ASSERT_EQ(run(data, {"align", "--sheet", "3"}).status, 0);
  ASSERT_EQ(run(data, {"print", "--payee", "Earlier", "--amount", "1", "--pdf",
                       (data / "earlier.pdf").string()})
                .status,
            0);
  std::string capture, expectedOut;
  for (int i = 0; i < 4; ++i) {
    const std::string amount = std::to_string(i + 1) + ".00";
    capture += std::string("\f12/01/2026\r\n") + kPayees[i] + " ***" + amount +
               "\r\nOne and 00/100****\r\n\r\n";
    expectedOut +=
        std::string(kPayees[i]) + "\t" + amount + "\tprinted\t" + std::to_string(1002 + i) + "\n";
  }
  data.write("four.prn", capture);
  const auto pdfs = data / "pdf";
  const auto r =
      run(data, {"qmp", (data / "four.prn").string(), "--print", "--pdf", pdfs.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, expectedOut + "printed=4\tmisprinted=0\tskipped=0\tbalance=1,989.00\n");
  const auto files = pdfsIn(pdfs);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_TRUE(files[0].filename().string().ends_with("-1002-1003.pdf")) << files[0];
  EXPECT_TRUE(files[1].filename().string().ends_with("-1004-1005.pdf")) << files[1];
  EXPECT_NE(data.read("Register1.dat").find("\"1005\",\"Dec 13, 2026\",\"Delta  <qmp>\""),
            std::string::npos);

  // The first sheet read back: its two cheques in the middle and bottom places.
  double width = 0, height = 0;
  const auto words = pdfWords(pdfToText(files[0], {"-bbox"}).out, width, height);
  ASSERT_EQ(words.count("Alpha"), 1u);
  ASSERT_EQ(words.count("Bravo"), 1u);
  EXPECT_GT(words.find("Alpha")->second.y, kBandPoints);
  EXPECT_NEAR(words.find("Bravo")->second.y - words.find("Alpha")->second.y, kBandPoints, 0.5);
  EXPECT_NE(data.read("Extras1.ini").find("sheet.next=bottom\n"), std::string::npos);
}
