/*
 * Drives the layout, align, endorse and printer-info commands of quillmark against a temporary
 * data folder holding one account made by addHome, and checks what they print, the files they keep
 * and where marks land in the PDFs they write. Positions in a PDF are read back in two ways: word
 * boxes from pdftotext -bbox through pdfWords, and dark pixels from a grayscale render by pdftoppm
 * in darkBox. lineOf picks one labelled line out of a command's output. Inches are used on the
 * command line, twips (1/20 point) in the preview boxes, and points in the PDF.
 */
#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

using namespace qm::test;

namespace {

// The match must follow a newline, so the text's first line is never found. Example: in
// "a\nTop=1.5\nb", at is 1 and the next newline is at 9, giving substr(2, 7) = "Top=1.5". A last
// line with no newline runs to the end of the text.
std::string lineOf(const std::string &text, const std::string &start) {
  const auto at = text.find("\n" + start);
  if (at == std::string::npos)
    return {};
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(LayoutCommand, CellsAreCheckedAsTheEditorChecksThem) {
  TempFolder data;
  ASSERT_TRUE(addHome(data));
  struct Case {
    std::vector<std::string> set;
    int status;
    std::string row;  // the row `layout` then shows
    std::string told; // on stderr
  };
  // The cases run in order on one folder, so each sees the edits made before it. A refused set
  // leaves the row as it was, which is why Date still shows 3.750 after two refusals. The row is
  // matched as a prefix, and an empty told matches any stderr because find("") returns 0.
  const Case cases[] = {
      {{"Amount", "x-start", "4.5"}, 0, "Amount\t4.500\t5.450\t1.150\t", ""},
      {{"Date", "X Start", "5"},
       1,
       "Date\t3.750\t4.940\t0.750\t",
       "\"X End\" value must be higher"},
      {{"Date", "X End", "6.2"}, 1, "Date\t3.750", "lower or equal to 6.125"},
      {{"Payee", "Y Pos", "2.65"}, 0, "Payee\t0.900\t4.000\t2.650\t", ""},
      {{"Notes", "Y space", "0.2"}, 1, "Notes\t(2.200)", "not edited with the current settings"},
      {{"Partial year", "Y Pos", "1"}, 1, "Partial year\t(4.925)", "not edited"},
      {{"Memo", "Size", "20"}, 1, "Memo\tArial\t10\t\t", "not offered"},
      {{"memo", "size", "14"}, 0, "Memo\tArial\t14\t\t", "this font size"},
      {{"Payee", "Bold", "off"}, 0, "Payee\tArial\t11\t\t", ""},
      {{"Cheque", "X Start", "1"}, 2, "Date\t", "no row"},
      // The editor's cells take digits and one decimal mark, never a sign or a word.
      {{"Payee", "X Start", "-1"}, 1, "Payee\t0.900", "cannot be typed into X Start"},
      {{"Payee", "X Start", "hello"}, 1, "Payee\t0.900", "cannot be typed into X Start"},
  };
  // Each case sets one cell, checks the status and the stderr text, then lists the layout and
  // looks for the row at the start of a line.
  for (const auto &c : cases) {
    std::vector<std::string> args{"layout", "set"};
    args.insert(args.end(), c.set.begin(), c.set.end());
    const auto result = quillmark(data, args);
    EXPECT_EQ(result.status, c.status) << c.set[0] << " " << c.set[1] << "\n" << result.err;
    EXPECT_NE(result.err.find(c.told), std::string::npos) << c.set[0] << "\n" << result.err;
    const auto shown = quillmark(data, {"layout"}).out;
    EXPECT_NE(shown.find("\n" + c.row), std::string::npos) << c.set[0] << " " << c.set[1] << "\n"
                                                           << shown;
  }
  // With notes printed their cells are edited too.
  ASSERT_EQ(quillmark(data, {"settings", "set", "ExtraText=1"}).status, 0);
  // The same Notes edit that was refused above as not edited is accepted once ExtraText=1 is set.
  EXPECT_EQ(quillmark(data, {"layout", "set", "Notes", "Y space", "0.2"}).status, 0);
}

TEST(LayoutCommand, BackupAndRestore) {
  TempFolder data;
  ASSERT_TRUE(addHome(data));
  ASSERT_EQ(quillmark(data, {"layout", "set", "Memo", "X Start", "0.6"}).status, 0);
  // The backup copies Layout1.dat to Layout1.old byte for byte, as the next check shows.
  const auto backup = quillmark(data, {"--answer", "yes", "layout", "backup"});
  ASSERT_EQ(backup.status, 0) << backup.err;
  const auto live = data.read("Layout1.dat");
  EXPECT_EQ(data.read("Layout1.old"), live);
  ASSERT_EQ(quillmark(data, {"layout", "set", "Memo", "X Start", "0.7"}).status, 0);
  // Answering no refuses the restore with status 1, and the 0.7 edit stays in place.
  EXPECT_EQ(quillmark(data, {"--answer", "no", "layout", "restore"}).status, 1);
  EXPECT_NE(lineOf(quillmark(data, {"layout"}).out, "Memo").find("0.700"), std::string::npos);
  const auto restored = quillmark(data, {"--answer", "yes", "layout", "restore"});
  ASSERT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(data.read("Layout1.dat"), live);
  // The --drive-a variant of backup is refused with status 1.
  EXPECT_EQ(quillmark(data, {"--answer", "yes", "layout", "backup", "--drive-a"}).status, 1);
}

// The sample after an alignment shows every field moved by the offset along the margin's
// axis, on Letter and A4, where the page preview puts it.
// An offset is a number, as its box takes it (a minus sign first); a word is refused.
TEST(AlignCommand, AnOffsetThatIsNoNumberIsRefused) {
  TempFolder data;
  ASSERT_TRUE(addHome(data));
  // A word, a trailing minus and a doubled minus are each refused with this exact message, while
  // "-0.5" below passes because a single leading minus is accepted.
  for (const char *offset : {"hello", "1-", "--5"}) {
    const auto result = quillmark(data, {"align", "5", "--offset-x", offset});
    EXPECT_EQ(result.status, 1) << offset;
    EXPECT_EQ(result.err, "'" + std::string(offset) +
                              "' cannot be typed into Offset X: it takes digits with one decimal "
                              "mark.\n");
  }
  EXPECT_EQ(quillmark(data, {"align", "2", "--offset-x", "-0.5"}).status, 0);
}

TEST(AlignCommand, SampleMovesByTheOffset) {
  TempFolder data;
  ASSERT_TRUE(addHome(data));
  struct Case {
    std::string button, page, option, offset;
    double dx, dy; // points, as the page lies in the PDF (landscape)
  };
  // 0.25 in is 18 points. The page lies landscape in the PDF, so an X offset moves words along the
  // PDF's y by -18, and a Y offset of -0.25 moves them along x by +18.
  const Case cases[] = {
      {"2", "letter", "--offset-x", "0.25", 0, -18},
      {"2", "a4", "--offset-x", "0.25", 0, -18},
      {"8", "letter", "--offset-y", "-0.25", 18, 0},
      {"8", "a4", "--offset-y", "-0.25", 18, 0},
  };
  for (const auto &c : cases) {
    const auto where = c.button + " " + c.page + " " + c.offset;
    std::map<std::string, qm::test::PdfWord> at[2];
    // The first pass renders without the offset and the second with it. Only the difference
    // between the two passes is checked against dx and dy.
    for (int moved = 0; moved < 2; ++moved) {
      const auto pdf = data / ("s" + std::to_string(moved) + ".pdf");
      std::vector<std::string> args{"align", c.button, "--page", c.page, "--sample", pdf.string()};
      if (moved)
        args.insert(args.end(), {c.option, c.offset});
      const auto result = quillmark(data, args);
      ASSERT_EQ(result.status, 0) << where << "\n" << result.err;
      // The page preview's place: the cheque at (Top, Right), the text 50 twips right.
      const double top = std::stod(lineOf(result.out, "Top=").substr(4));
      const double right = std::stod(lineOf(result.out, "Right=").substr(6));
      double width = 0, height = 0;
      const auto words = pdfWords(pdfToText(pdf, {"-bbox"}).out, width, height);
      // A landscape Letter page is 792 by 612 points, and a landscape A4 page is 841.9 by 595.2
      // points.
      EXPECT_NEAR(width, c.page == "a4" ? 841.9 : 792, 0.5) << where;
      EXPECT_NEAR(height, c.page == "a4" ? 595.2 : 612, 0.5) << where;
      for (const auto &[word, box] : std::map<std::string, std::pair<long, long>>{
               {"Payee", {1321, 1490}}, {"Memo/account", {817, 3060}}}) {
        const auto found = words.find(word);
        ASSERT_NE(found, words.end()) << where << " " << word;
        // Example: Payee's box starts at 1321 twips; adding the 50-twip text shift gives 1371 / 20
        // = 68.55 points past the cheque's top. Its y is right * 72 plus 1490 / 20 = 74.5 points.
        EXPECT_NEAR(found->second.x, top * 72 + (box.first + 50) / 20.0, 1) << where << word;
        EXPECT_NEAR(found->second.y, right * 72 + box.second / 20.0, 1) << where << word;
        at[moved][word] = found->second;
      }
    }
    for (const auto &[word, first] : at[0]) {
      EXPECT_NEAR(at[1][word].x - first.x, c.dx, 1) << where << " " << word;
      EXPECT_NEAR(at[1][word].y - first.y, c.dy, 1) << where << " " << word;
    }
  }
  // Kept: shown again, and offsets that would put the cheque off the sheet are refused.
  const auto shown = quillmark(data, {"layout"}).out;
  // The last case was button 8 with --offset-y -0.25, so those are the values the layout shows
  // afterwards.
  EXPECT_NE(shown.find("Placement=8\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("OffsetY=-0.250\n"), std::string::npos) << shown;
  // Raising the kept placement's Y offset to 0.5 in would put the cheque off the sheet, so it is
  // refused.
  const auto off = quillmark(data, {"align", "--offset-y", "0.5"});
  EXPECT_EQ(off.status, 1);
  EXPECT_NE(off.err.find("off the sheet"), std::string::npos) << off.err;
}

// A black picture of `width` x `height` pixels (96 to the inch, as a picture without its own
// resolution is read).
void writeBlackPicture(const std::filesystem::path &file, int width, int height) {
  std::ofstream out(file, std::ios::binary);
  // The P6 header is followed by width * height RGB triples of zero, which makes every pixel
  // black. A 96 x 32 picture is 1 by 1/3 in, which is the 72 by 24 point box checked in the
  // endorse test.
  out << "P6\n" << width << ' ' << height << "\n255\n";
  out << std::string(static_cast<std::size_t>(width * height * 3), '\0');
}

// The box of the dark pixels of the PDF's page, in points.
struct Box {
  // The box starts inverted, so the first dark pixel sets all four edges. If no pixel is dark, the
  // box stays inverted.
  double left = 1e9, top = 1e9, right = 0, bottom = 0;
};
Box darkBox(const std::filesystem::path &pdf) {
  const auto base = pdf.parent_path() / "page";
  // At 144 dpi each pixel is half a point, so pixel x spans x/2 to (x+1)/2 points. For example,
  // pixel 10 spans 5.0 to 5.5 points.
  runProgram("/usr/bin/pdftoppm",
             {"-r", "144", "-gray", "-singlefile", pdf.string(), base.string()});
  std::ifstream in(base.string() + ".pgm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  // This skips the single whitespace byte after the maximum value, before the binary pixels begin.
  in.get();
  // The buffer is filled with white first, so a short read adds no dark pixels.
  std::string pixels(static_cast<std::size_t>(width * height), '\xff');
  in.read(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  Box box;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * width + x)]) < 128) {
        box.left = std::min(box.left, x / 2.0);
        box.top = std::min(box.top, y / 2.0);
        box.right = std::max(box.right, (x + 1) / 2.0);
        box.bottom = std::max(box.bottom, (y + 1) / 2.0);
      }
  return box;
}

TEST(EndorseCommand, ThreeStampsAFileEach) {
  TempFolder data;
  writeBlackPicture(data / "sign.ppm", 96, 32);
  ASSERT_TRUE(addHome(data, {"UseScannedSignature=1", "PrintSignatureSource=sign.ppm"}));
  const auto out = data / "stamps";
  const auto result = quillmark(
      data, {"endorse", "--count", "3", "--left", "0.40", "--top", "0.30", "--pdf", out.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "done=3\n");
  // The margins given by --left and --top are kept as one quoted CSV row ended by CRLF.
  EXPECT_EQ(data.read("ELayout1.dat"), "\"0.40\",\"0.30\"\r\n");
  std::vector<std::filesystem::path> files;
  for (const auto &entry : std::filesystem::directory_iterator(out))
    files.push_back(entry.path());
  ASSERT_EQ(files.size(), 3u);
  // The cheque at its default place: left edge 5 in along the sheet, lower edge at
  // 2.875 + 2.75 in; the stamp (1 in long, turned) runs up from 0.40 in above that edge.
  const auto box = darkBox(files[0]);
  EXPECT_NEAR(box.left, (5 + 0.30) * 72, 1);
  EXPECT_NEAR(box.bottom, (2.875 + 2.75 - 0.40) * 72, 1);
  EXPECT_NEAR(box.bottom - box.top, 72, 1);
  EXPECT_NEAR(box.right - box.left, 24, 1);

  // A left margin of 2.5 in lies outside the allowed -2 to 2 in, so it is refused with the range
  // in the message.
  const auto refused =
      quillmark(data, {"endorse", "--count", "2", "--left", "2.5", "--pdf", out.string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("Left margin range: -2.00 to 2.00 inch."), std::string::npos);
  // A count of 75 is refused with status 1.
  EXPECT_EQ(quillmark(data, {"endorse", "--count", "75"}).status, 1);
  // A count or a margin that is no number stamps nothing (it was taken for 1 and 0).
  for (const std::vector<std::string> &odd : {std::vector<std::string>{"--count", "hello"},
                                              {"--count", "-3"},
                                              {"--count", "2", "--left", "hello"},
                                              {"--count", "2", "--top", "1-"}}) {
    std::vector<std::string> args{"endorse", "--pdf", (data / "odd").string()};
    args.insert(args.end(), odd.begin(), odd.end());
    EXPECT_EQ(quillmark(data, args).status, 1) << odd[1];
  }
  EXPECT_FALSE(std::filesystem::exists(data / "odd"));
}

} // namespace

namespace {

TEST(PrinterInfoCommand, ReportOfTheCurrentPrinter) {
  TempFolder data;
  ASSERT_TRUE(addHome(data));
  const auto result = quillmark(data, {"printer-info", "Print to PDF"});
  ASSERT_EQ(result.status, 0) << result.err;
  // An rfind from position 0 that returns 0 means the output starts with these two header lines.
  EXPECT_EQ(
      result.out.rfind(" Selected Printer Info (Print to PDF)\nDevice Name\tPrint to PDF\n", 0), 0u)
      << result.out;
  // 1.2 twips per pixel is 1440 / 1.2 = 1200 pixels per inch.
  EXPECT_NE(result.out.find("\nTwips per pixel Y\t1.2\n"), std::string::npos) << result.out;
  // The whole report is checked to be 23 lines long.
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 23);
  // A printer name that is not found is refused with status 1.
  EXPECT_EQ(quillmark(data, {"printer-info", "Nowhere"}).status, 1);
}

} // namespace
