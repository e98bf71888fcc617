/*
 * Exercises the pieces used to read a captured print job: recognising date lines, splitting the
 * payee line at its asterisks, the printer and file-port lamps, and the working files written
 * beside a capture. The lamp tests use plain lists of installed printers, and in the data-folder
 * cases the real file system. The working-file test reads one capture and checks both the decoded
 * table and the raw quoted files, then discards them.
 */
#include "core/qmp/capture_cleaning.h"
#include "core/qmp/payee_line.h"
#include "core/qmp/printer_check.h"
#include "core/qmp/working_files.h"
#include "core/settings/stored_paths.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace qm::qmp {
namespace {

// The whole line must match one of the shapes using the given separator, so a trailing space, an
// extra digit or a different separator fails. A one-digit year is accepted only after a two-digit
// first field, so "12/31/6" passes and "1/2/6" does not.
TEST(QmpDateLines, MatchExactlyOneOfTheFourteenShapes) {
  struct Case {
    const char *line;
    const char *separator;
    bool isDate;
  };
  const Case cases[] = {
      {"12/31/2026", "/", true},  {"12/31/26", "/", true},     {"2026/12/31", "/", true},
      {"1/2/2026", "/", true},    {"1/12/2026", "/", true},    {"12/1/2026", "/", true},
      {"1/2/26", "/", true},      {"1/12/26", "/", true},      {"12/1/26", "/", true},
      {"2026/1/2", "/", true},    {"2026/12/1", "/", true},    {"2026/1/12", "/", true},
      {"12/31/6", "/", true},     {"12/1/6", "/", true},       {"31-12-2026", "-", true},
      {"31.12.2026", ".", true},  {"31-12-2026", "/", false},  {"1/2/6", "/", false},
      {"123/1/2026", "/", false}, {"12/31/2026 ", "/", false}, {"12/31/20266", "/", false},
      {"ab/cd/efgh", "/", false}, {"12/31", "/", false},       {"", "/", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(isDateLine(c.line, c.separator), c.isDate) << c.line << " with " << c.separator;
}

// The separator is taken from the locale. A space separator falls back to "/".
TEST(QmpDateLines, SeparatorComesFromTodayInTheLocale) {
  const app::CivilDate today{2026, 12, 13};
  EXPECT_EQ(dateSeparatorFor(app::Locale::enUS(), today), "/");
  EXPECT_EQ(dateSeparatorFor(app::Locale::frFR(), today), "/");
  auto locale = app::Locale::enGB();
  locale.dateSeparator = ".";
  EXPECT_EQ(dateSeparatorFor(locale, today), ".");
  locale.dateSeparator = "-";
  locale.shortDateOrder = app::DateOrder::YearMonthDay;
  EXPECT_EQ(dateSeparatorFor(locale, today), "-");
  locale.dateSeparator = " ";
  EXPECT_EQ(dateSeparatorFor(locale, today), "/");
}

// The payee is what comes before the first '*'. In the rest every '*' is dropped and the ends are
// trimmed, so "A*B ** 1,000.00 *" gives the amount "B  1,000.00". An empty line gives an empty
// pair, and a non-empty line with no '*' gives nullopt.
TEST(QmpPayeeLine, SplitsAtTheFirstAsterisk) {
  EXPECT_EQ(splitPayeeLine("John Smith        ***123.45"),
            (PayeeAndAmount{"John Smith", "123.45"}));
  EXPECT_EQ(splitPayeeLine("A*B ** 1,000.00 *"), (PayeeAndAmount{"A", "B  1,000.00"}));
  EXPECT_EQ(splitPayeeLine(""), PayeeAndAmount{});
  EXPECT_EQ(splitPayeeLine("John Smith 123.45"), std::nullopt);
}

TEST(QmpDiagnostics, PrinterAndPortLamps) {
  const std::vector<InstalledPrinter> printers = {{"Office Laser", "ipp://office"},
                                                  {"Generic / Text Only", "c:\\fileport.prn"},
                                                  {"Generic / Text Only", "/second"}};
  // The printer name must match exactly, case included. The port comes from the first printer with
  // that name, so "/second" is ignored.
  const auto found = printersLoad(printers);
  EXPECT_TRUE(found.lamp.ready);
  EXPECT_EQ(found.lamp.label, "Printer: Generic / Text Only [ready]");
  EXPECT_EQ(found.lamp.colour(), 8454016u);
  EXPECT_EQ(found.port, "c:\\fileport.prn");
  const auto missing = printersLoad({{"generic / text only", "x"}});
  EXPECT_FALSE(missing.lamp.ready);
  EXPECT_EQ(missing.lamp.label, "Printer: [not found]");
  EXPECT_EQ(missing.lamp.colour(), 8421631u);

  // The queue's device-URI path against the capture file, as the file system compares names.
  struct Case {
    const char *port;
    const char *capture;
    bool renamable;
    const char *label;
  };
  // The port is ready only when it matches the capture path exactly, case included. A device name
  // or an empty port is not found. A file that cannot be renamed has its own label and is not
  // ready.
  const Case cases[] = {
      {"/srv/qmp/FILEPORT.PRN", "/srv/qmp/FILEPORT.PRN", true,
       "File port: /srv/qmp/FILEPORT.PRN [ready]"},
      {"/srv/qmp/fileport.prn", "/srv/qmp/FILEPORT.PRN", true, "File port: [not found]"},
      {"NE01:", "/srv/qmp/FILEPORT.PRN", true, "File port: [not found]"},
      {"", "", true, "File port: [not found]"},
      {"/srv/qmp/FILEPORT.PRN", "/srv/qmp/FILEPORT.PRN", false,
       "File port: /srv/qmp/FILEPORT.PRN [cannot be renamed]"},
  };
  for (const auto &c : cases) {
    const auto lamp = portsLoad(c.port, c.capture, c.renamable);
    EXPECT_EQ(lamp.label, c.label) << c.port;
    EXPECT_EQ(lamp.ready, std::string_view(c.label).ends_with("[ready]")) << c.port;
  }
  // A complete port is a drive with a backslash, or an absolute path, followed by a file name. A
  // bare name, a drive without a backslash, or a root alone does not count.
  for (const char *complete : {"C:\\FILEPORT.PRN", "/var/spool/qmp/fileport.prn"})
    EXPECT_TRUE(fileportLooksComplete(complete)) << complete;
  for (const char *partial : {"FILEPORT.PRN", "NE01:", "C:FILEPORT.PRN", "C:\\", "/"})
    EXPECT_FALSE(fileportLooksComplete(partial)) << partial;
}

TEST(QmpDiagnostics, PortLampFollowsTheCaptureFileInTheDataFolder) {
  test::TempFolder data;
  // The stored name is resolved to a path inside the data folder, and the queue's port is pointed
  // at that path.
  const auto capture = settings::resolveStoredName("C:\\FILEPORT.PRN", data.path());
  std::filesystem::create_directories(capture.parent_path());
  const std::vector<InstalledPrinter> printers = {{"Generic / Text Only", capture.string()}};
  const auto lamps = qmpLamps(printers, "C:\\FILEPORT.PRN", data.path());
  EXPECT_TRUE(lamps.printer.ready);
  EXPECT_TRUE(lamps.port.ready) << lamps.port.label;
  EXPECT_FALSE(lamps.portLocked);
  // Nothing was left behind by the check whether the file can be renamed.
  EXPECT_TRUE(std::filesystem::is_empty(capture.parent_path()));
  // A folder nobody can add names to (here: a file standing where the folder should be,
  // which holds even for root) makes the port lamp red although the queue writes there.
  data.write("locked", "");
  const std::vector<InstalledPrinter> lockedPrinters = {
      {"Generic / Text Only",
       settings::resolveStoredName("locked/FILEPORT.PRN", data.path()).string()}};
  // Here "locked" is a file, so no name can be added under it. The port lamp goes red and
  // portLocked is set.
  const auto locked = qmpLamps(lockedPrinters, "locked/FILEPORT.PRN", data.path());
  EXPECT_FALSE(locked.port.ready);
  EXPECT_TRUE(locked.portLocked);
}

// Checks the working files written from a capture and their removal.
TEST(QmpWorkingFiles, WrittenInTheDataFolderAndDiscarded) {
  test::TempFolder data;
  data.write("capture.prn", "01/02/2026\r\nBob \"Bo\" ***1.00\r\nOne and 00/100***\r\n"
                            "Caf\xE9 \"A\", B\r\n");
  std::string error;
  const auto result = readCapture(data / "capture.prn", data.path(), "/", &error);
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->ok());
  EXPECT_EQ(result->table.cheques[0].payeeLine, "Bob \"Bo\" ***1.00");
  // The memo's \xE9 byte is decoded to é in the table, while both working files keep the raw byte.
  EXPECT_EQ(result->table.cheques[0].memo, "Caf\u00e9 \"A\", B");
  // In fileport.tmp every captured line is quoted, with inner quotes doubled, and the date line
  // carries its tag. fileport.tmz keeps only the date, payee and memo lines, each with its tag,
  // and drops the amount-in-words line.
  EXPECT_EQ(data.read("fileport.tmp"), "\"01/02/2026#*/date\\*#\"\r\n\"Bob \"\"Bo\"\" ***1.00\"\r\n"
                                       "\"One and 00/100***\"\r\n\"Caf\xE9 \"\"A\"\", B\"\r\n");
  EXPECT_EQ(data.read("fileport.tmz"),
            "\"01/02/2026#*/date\\*#\"\r\n\"Bob \"\"Bo\"\" ***1.00#*/payee\\*#\"\r\n"
            "\"Caf\xE9 \"\"A\"\", B#*/memo\\*#\"\r\n");
  data.write("fileport.dat", "old");
  // All three working files are removed, including a fileport.dat that readCapture did not write,
  // but the capture itself stays.
  discardWorkingFiles(data.path());
  for (const char *name : {"fileport.tmp", "fileport.tmz", "fileport.dat"})
    EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(data / "capture.prn"));

  // For a missing capture readCapture returns nothing and puts the file's name in the error.
  EXPECT_FALSE(readCapture(data / "missing.prn", data.path(), "/", &error));
  EXPECT_NE(error.find("missing.prn"), std::string::npos);
}

} // namespace
} // namespace qm::qmp
