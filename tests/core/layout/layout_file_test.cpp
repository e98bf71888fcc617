/*
 * Tests reading and writing the layout file in a seeded data folder. loadLayout and saveLayout
 * take a LayoutFiles bundle with the folder, the file names, the separator, the cheque size text,
 * a prompter for messages and a callback that saves settings. A LayoutCopy picks the live file,
 * the .old backup or the drive A copy. The geometry tests at the end check the position grid and
 * the conversion from inches to twips.
 */
#include "core/app/data_folder.h"
#include "core/io/text_file.h"
#include "core/layout/layout_file.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm::layout;
using qm::test::ScriptedPrompter;
using qm::test::TempFolder;

namespace {

// Each test gets its own seeded folder holding the shipped Layout.dat. chequeSize is passed by
// pointer so that a load can rewrite it, and settingsSaves counts the callback's calls.
struct LayoutFixture : ::testing::Test {
  TempFolder data;
  ScriptedPrompter prompter;
  std::string chequeSize = "6 x 2.75";
  int settingsSaves = 0;
  LayoutFiles files;

  void SetUp() override {
    ASSERT_TRUE(qm::app::seedDataFolder(data.path()));
    // Drive A is looked for under the drives folder, as drives/a.
    files.dataFolder = data.path();
    files.drivesFolder = data.path() / "drives";
    files.layoutFile = "Layout.dat";
    files.fontsFile = "Fonts.dat";
    files.settingsFile = "Default.dat";
    files.prompter = &prompter;
    files.chequeSize = &chequeSize;
    files.saveSettings = [this] { ++settingsSaves; };
  }

  // The shipped layout with some lines replaced (1-based line numbers).
  void writeLayout(std::initializer_list<std::pair<int, std::string>> changes) {
    auto lines = qm::io::splitLines(data.read("Layout.dat"));
    for (const auto &[line, text] : changes)
      lines[line - 1] = text;
    ASSERT_TRUE(qm::io::rewriteTextLines(data / "Layout.dat", lines));
  }

  LayoutRecord load() {
    LayoutRecord record;
    // Every test that uses load() expects the file to be found and read.
    EXPECT_EQ(loadLayout(record, files, LayoutCopy::Live), LoadResult::Loaded);
    return record;
  }
};

TEST_F(LayoutFixture, ShippedTemplateGivesTheWalletDefaults) {
  const auto record = load();
  LayoutRecord defaults;
  defaults.setDefaultPositions();
  for (auto field :
       {Field::Date, Field::Payee, Field::Amount, Field::WordAmount, Field::Memo, Field::Notes}) {
    EXPECT_EQ(record.at(field).xStart, defaults.at(field).xStart);
    EXPECT_EQ(record.at(field).xEnd, defaults.at(field).xEnd);
    EXPECT_EQ(record.at(field).yPos, defaults.at(field).yPos);
  }
  // The signature's end is loaded equal to its start; the picture width is added later, when it is
  // shown.
  EXPECT_EQ(record.at(Field::Signature).xEnd, "3.500"); // X Start
  EXPECT_EQ(record.at(Field::PartialYear).yPos, "0.750");
  EXPECT_TRUE(record.landscape);
  EXPECT_EQ(record.alignPosition, "2");
  EXPECT_EQ(record.marginRight, "2.875");
  EXPECT_EQ(record.marginTop, "5.000");
  EXPECT_DOUBLE_EQ(record.checkWidth, 6);
  EXPECT_DOUBLE_EQ(record.checkHeight, 2.75);
  LayoutRecord fonts;
  fonts.setDefaultFonts();
  EXPECT_EQ(record.fonts, fonts.fonts);
  EXPECT_EQ(record.font(FontRowId::Payee), (FontRow{"Arial", "11", "X", ""}));
  // A complete shipped file raises no message.
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(LayoutFixture, WrittenAndReadBackGivesTheSameRecord) {
  auto record = load();
  record.at(Field::Payee).xStart = "1.234";
  record.at(Field::Notes).ySpace = "0.200";
  record.landscape = false;
  record.offsetX = "-0.125";
  record.pageWidth = "8.266";
  record.pageHeight = "11.691";
  record.font(FontRowId::Memo) = {"Courier New", "9", "X", "X"};
  record.changed = true;
  // A successful live save clears changed.
  ASSERT_TRUE(saveLayout(record, files, LayoutCopy::Live));
  EXPECT_FALSE(record.changed);
  const auto again = load();
  EXPECT_EQ(again.positions, record.positions);
  EXPECT_EQ(again.fonts, record.fonts);
  EXPECT_EQ(layoutFileLines(again), layoutFileLines(record));
  // The file starts with this quoted header line and uses CRLF endings: 53 characters in all.
  EXPECT_EQ(data.read("Layout.dat").substr(0, 53),
            "\"//Layout File for Quillmark 5.8 -- do NOT modify!\"\r\n");
}

TEST_F(LayoutFixture, FallbacksForBlankOrWrongItems) {
  struct Case {
    const char *line31;
    const char *space;
  } cases[] = {{"\"0\"", "0.125"},   {"\"1.5\"", "0.125"}, {"\"\"", "0.125"},
               {"\"abc\"", "0.125"}, {"\"1\"", "1"},       {"\"0.2\"", "0.2"}};
  for (const auto &c : cases) {
    writeLayout({{29, "\"\""}, {30, "\"\""}, {31, c.line31}, {34, "\"\""}, {35, "\"\""}});
    const auto record = load();
    EXPECT_EQ(record.at(Field::WordAmount).ySpace, c.space) << c.line31;
    EXPECT_EQ(record.at(Field::PartialYear).xStart, "4.925");
    EXPECT_EQ(record.at(Field::PartialYear).xEnd, "5.125");
    EXPECT_EQ(record.pageHeight, "11");
    EXPECT_EQ(record.pageWidth, "8.5");
  }
}

TEST_F(LayoutFixture, OrientationOnlyFromOne) {
  // Only "1" means landscape; 0, -1 and blank all mean portrait.
  for (auto [text, landscape] :
       {std::pair{"\"1\"", true}, {"\"0\"", false}, {"\"-1\"", false}, {"\"\"", false}}) {
    writeLayout({{3, text}});
    EXPECT_EQ(load().landscape, landscape) << text;
  }
}

TEST_F(LayoutFixture, CommaSeparatorReadsAndWritesBackWithTheComma) {
  // With a comma separator, values are read and kept with the comma, and the cheque size is parsed
  // with it too.
  files.decimalSeparator = ',';
  chequeSize = "8,25 x 3";
  auto record = load();
  EXPECT_EQ(record.at(Field::Date).xStart, "3,750");
  EXPECT_EQ(record.marginRight, "2,875");
  EXPECT_DOUBLE_EQ(record.checkWidth, 8.25);
  // 2.875 × 1440 = 4140.
  EXPECT_EQ(twipsOf(record.marginRight, ','), 4140);
  ASSERT_TRUE(saveLayout(record, files, LayoutCopy::Live));
  EXPECT_NE(data.read("Layout.dat").find("\"3,750\"\r\n"), std::string::npos);
}

// Blank default font fields are written as "10" and "Arial", on the fourth and fifth lines.
TEST_F(LayoutFixture, EmptyDefaultFontIsWrittenAsArialTen) {
  auto record = load();
  record.defaultFontName.clear();
  record.defaultFontSize.clear();
  ASSERT_TRUE(saveLayout(record, files, LayoutCopy::Live));
  const auto lines = qm::io::splitLines(data.read("Layout.dat"));
  EXPECT_EQ(lines[3], "\"10\"");
  EXPECT_EQ(lines[4], "\"Arial\"");
}

TEST_F(LayoutFixture, OutdatedChequeSizeIsAskedAndSaved) {
  // "6" gives no height, so the user is asked. Yes picks 8.25 x 3, which is stored in chequeSize
  // and saved once through the callback.
  chequeSize = "6";
  prompter.answers = {qm::app::MsgAnswer::Yes};
  const auto record = load();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.lastText(),
            "Your Default.dat file is outdated. No check size is specified there. \r\n"
            "Are you using business size check for this account?");
  EXPECT_EQ(chequeSize, "8.25 x 3");
  EXPECT_EQ(settingsSaves, 1);
  EXPECT_DOUBLE_EQ(record.checkWidth, 8.25);
  EXPECT_DOUBLE_EQ(record.checkHeight, 3);

  // An empty size is asked about too. No picks 6 x 2.75, written with the current comma separator.
  chequeSize = "";
  files.decimalSeparator = ',';
  prompter.answers = {qm::app::MsgAnswer::No};
  load();
  EXPECT_EQ(chequeSize, "6 x 2,75");
}

TEST_F(LayoutFixture, MissingLiveFileGivesDefaultsAndAWarning) {
  // With no file to read, the load returns Defaults and warns under the live file's name. The
  // positions and orientation become the defaults, offsetX keeps its earlier value, and no file is
  // written.
  std::filesystem::remove(data / "Layout.dat");
  LayoutRecord record;
  record.offsetX = "0.500";
  record.landscape = false;
  EXPECT_EQ(loadLayout(record, files, LayoutCopy::OldBackup), LoadResult::Defaults);
  EXPECT_EQ(prompter.lastText(), "Layout file Layout.dat not found -- using defaults.     ");
  EXPECT_EQ(prompter.messages.back().title, "Layout Editor");
  EXPECT_TRUE(record.landscape);
  EXPECT_EQ(record.offsetX, "0.500");
  EXPECT_EQ(record.at(Field::Memo).xEnd, "2.600");
  EXPECT_FALSE(std::filesystem::exists(data / "Layout.dat"));
}

TEST_F(LayoutFixture, BackupsGoToOldFileAndDriveA) {
  auto record = load();
  record.at(Field::Memo).xStart = "0.999";
  record.font(FontRowId::Memo).size = "14";
  record.changed = true;
  const auto liveFonts = data.read("Fonts.dat");
  // An OldBackup save writes only Layout.old and leaves the record marked as changed.
  ASSERT_TRUE(saveLayout(record, files, LayoutCopy::OldBackup));
  EXPECT_TRUE(std::filesystem::exists(data / "Layout.old"));
  // The backup alone: the live files keep their values and the changes are still unsaved.
  EXPECT_EQ(data.read("Fonts.dat"), liveFonts);
  EXPECT_TRUE(record.changed);

  // No disk in drive A: the save is refused and reported; the record stays changed.
  record.changed = true;
  // Without a drives/a folder the save fails, a message names LayoutEditor.SaveData, and changed
  // stays set.
  EXPECT_FALSE(saveLayout(record, files, LayoutCopy::DriveA));
  EXPECT_TRUE(record.changed);
  EXPECT_NE(prompter.lastText().find("LayoutEditor.SaveData     \r\nLayout not saved."),
            std::string::npos);

  std::filesystem::create_directories(data / "drives" / "a");
  ASSERT_TRUE(saveLayout(record, files, LayoutCopy::DriveA));
  EXPECT_TRUE(std::filesystem::exists(data / "drives" / "a" / "Layout.dat"));

  LayoutRecord restored;
  // Loading the OldBackup copy reads Layout.old, which holds the value saved above.
  EXPECT_EQ(loadLayout(restored, files, LayoutCopy::OldBackup), LoadResult::Loaded);
  EXPECT_EQ(restored.at(Field::Memo).xStart, "0.999");
  std::filesystem::remove(data / "drives" / "a" / "Layout.dat");
  // A missing drive A copy gives BackupMissing, under a title that begins with a space.
  EXPECT_EQ(loadLayout(restored, files, LayoutCopy::DriveA), LoadResult::BackupMissing);
  EXPECT_EQ(prompter.messages.back().title, " Layout Editor");
}

TEST_F(LayoutFixture, ShortFileKeepsWhatItDoesNotReach) {
  auto lines = qm::io::splitLines(data.read("Layout.dat"));
  // The file is cut to its first ten lines; whatever it no longer reaches keeps the value the
  // record already had.
  lines.resize(10);
  ASSERT_TRUE(qm::io::rewriteTextLines(data / "Layout.dat", lines));
  LayoutRecord record;
  record.setDefaultPositions();
  record.at(Field::Memo).xStart = "0.777";
  EXPECT_EQ(loadLayout(record, files, LayoutCopy::Live), LoadResult::Loaded);
  EXPECT_EQ(record.at(Field::Memo).xStart, "0.777");
  EXPECT_EQ(record.at(Field::Date).yPos, "0.750");
}

TEST(LayoutGeometry, PositionGridShowsWhatTheEditorShows) {
  LayoutRecord record;
  record.setDefaultPositions();
  record.at(Field::Date).yPos = "0.800";
  record.at(Field::Payee).ySpace = "0.300"; // not a column of the Payee row
  // The grid has four columns per row. Row 1 shows the partial year on the Date's Y Pos, and a Y
  // Space outside a row's columns shows as empty.
  const auto grid = showPositions(record);
  EXPECT_EQ(grid[1], (std::array<std::string, 4>{"4.925", "5.125", "0.800", ""}));
  EXPECT_EQ(grid[2][3], "");
  EXPECT_EQ(grid[4][3], "0.125");
  EXPECT_EQ(grid[7], (std::array<std::string, 4>{"2.200", "3.500", "0.410", "0.125"}));
}

TEST(LayoutGeometry, InchesToTwipsRoundHalfAway) {
  // 3.750 × 1440 = 5400, plus the offset 25 = 5425; 0.750 × 1440 = 1080, less 180 = 900.
  EXPECT_EQ(twipsOf("3.750", '.', 25), 5425);
  EXPECT_EQ(twipsOf("0,750", ',', -180), 900);
  EXPECT_EQ(twipsOf("0.001", '.'), 1);  // 1.44
  EXPECT_EQ(twipsOf("0.0005", '.'), 1); // 0.001 after rounding to thousandths
  // inchesText takes thousandths, so 5580 prints as 5,580.
  EXPECT_EQ(inchesText(5580, ','), "5,580");
  // A damaged file's giant figure is held at 100,000 inches instead of overflowing.
  EXPECT_EQ(twipsOf(std::string(60, '9'), '.', 25), 144'000'025);
  EXPECT_EQ(twipsOf("-" + std::string(60, '9'), '.'), -144'000'000);
}

} // namespace
