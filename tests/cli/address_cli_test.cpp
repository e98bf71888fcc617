// Payees' addresses for window envelopes, as a user meets them on the command line: brought in
// with the payee list, shown, turned on in the layout and printed where the window shows them.
#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {

const char *kListWithAddresses =
    "\"1\",\"Acme Corp\",\"rent\",\"$ 12.50\",\"Springfield Office\",\"12 Main St, Apt 3\","
    "\"\",\"\"\r\n"
    "\"1\",\"Łukasz Żak\",\"\",\"$ 5.00\",\"ul. Źródlana 5\",\"\",\"\",\"\"\r\n";

} // namespace

TEST(AddressCli, ACheckShowsThePayeesAddressInTheEnvelopeWindow) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "2,000.00"));
  data.write("list.csv", kListWithAddresses);
  auto r = quillmark(data, {"payees", "import", (data / "list.csv").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  // The payee files keep their form; the addresses have a file of their own.
  // "Ł" is not Windows-1252: the payee file is UTF-8 after its mark, as the payee files are.
  EXPECT_EQ(data.read("FPayee1.dat"), "\xEF\xBB\xBF\"1\",\"Acme Corp\",\"rent\",\"$ 12.50\"\r\n"
                                      "\"1\",\"Łukasz Żak\",\"\",\"$ 5.00\"\r\n");
  EXPECT_EQ(data.read("Addresses1.csv"), "Payee,Address 1,Address 2,Address 3,Address 4\r\n"
                                         "Acme Corp,Springfield Office,\"12 Main St, Apt 3\",,\r\n"
                                         "Łukasz Żak,ul. Źródlana 5,,,\r\n");
  r = quillmark(data, {"payees"});
  EXPECT_NE(r.out.find("1\tAcme Corp\trent\t$ 12.50\tSpringfield Office\t12 Main St, Apt 3\t\t\n"),
            std::string::npos)
      << r.out;

  r = quillmark(data, {"layout", "address", "print=on"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "print=on\nx-start=0.875\nx-end=4.375\ny=1.625\nspacing=0.170\nfont=\nsize=0\n");
  EXPECT_EQ(quillmark(data, {"layout", "address", "y=9"}).status, 1); // off the cheque
  EXPECT_EQ(quillmark(data, {"layout", "address", "x-start=a"}).status, 2);

  r = quillmark(data, {"--locale", "en_US", "print", "--payee", "Acme Corp", "--amount", "12.5",
                       "--pdf", (data / "cheque.pdf").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto html = pdfToText(data / "cheque.pdf", {"-bbox"});
  double width = 0, height = 0;
  const auto words = pdfWords(html.out, width, height);
  // The payee's field is the uppermost "Acme"; the block is placed from the same corner.
  const auto acme = words.equal_range("Acme");
  ASSERT_EQ(std::distance(acme.first, acme.second), 2) << html.out;
  const auto field =
      std::min(acme.first->second.y, std::next(acme.first)->second.y) == acme.first->second.y
          ? acme.first->second
          : std::next(acme.first)->second;
  const auto expectAt = [&](const std::string &word, long xTwips, long yTwips) {
    const auto found = words.find(word);
    ASSERT_NE(found, words.end()) << word << "\n" << html.out;
    // The payee field stands at 1321, 1490 twips on the cheque.
    EXPECT_NEAR(found->second.x - field.x, (xTwips - 1321) / 20.0, 1.0) << word;
    EXPECT_NEAR(found->second.y - field.y, (yTwips - 1490) / 20.0, 1.0) << word;
  };
  expectAt("Springfield", 1285, 2160 + 244);
  expectAt("12", 1285, 2160 + 2 * 244);

  // Renamed in a list brought back without the columns: that payee has no address any more.
  data.write("plain.plb", "\"1\",\"Acme Ltd\",\"\",\"$ 1.00\"\r\n"
                          "\"1\",\"Łukasz Żak\",\"\",\"$ 5.00\"\r\n");
  r = quillmark(data, {"payees", "import", (data / "plain.plb").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(data.read("Addresses1.csv"), "Payee,Address 1,Address 2,Address 3,Address 4\r\n"
                                         "Łukasz Żak,ul. Źródlana 5,,,\r\n");
}

TEST(AddressCli, AnAccountWithoutAddressesGetsNoFileAndABadFileIsTold) {
  TempFolder data;
  openAccountOne(data);
  const char *list = "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n";
  data.write("list.plb", list);
  auto r = quillmark(data, {"payees", "import", (data / "list.plb").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(quillmark(data, {"payees"}).out,
            "# payee editor: FPayee1.dat\n1\tACME\tAcct 7\t$ 12.50\n# drop-down: CPayee1.dat\n"
            "ACME\tAcct 7\t$ 12.50\n");
  r = quillmark(data, {"payees", "export", (data / "back.plb").string()});
  EXPECT_EQ(data.read("back.plb"), list);
  EXPECT_FALSE(std::filesystem::exists(data / "Addresses1.csv"));
  EXPECT_FALSE(std::filesystem::exists(data / "Extras1.ini"));

  data.write("Addresses1.csv", "Payee,Address 1\r\nACME,\"open\r\n");
  r = quillmark(data, {"payees"});
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("Addresses1.csv cannot be read, line 2: a quoted field is not closed"),
            std::string::npos)
      << r.err;
}
