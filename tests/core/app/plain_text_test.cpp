/*
 * Tests small application helpers, each through its observable result. Error reports are captured
 * by a scripted prompter. Keystrokes are filtered against a numeric box's current text. Three
 * string helpers are checked case by case, and file helpers run against a temporary folder.
 */
#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/plain_text.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qm::app;

TEST(ErrorReporter, BuildsTheExactText) {
  qm::test::ScriptedPrompter prompter;
  // Five spaces are appended after the procedure name as given: "Main.CheckPrint" plus 3 spaces
  // becomes "Main.CheckPrint" plus 8 spaces. The description gets two trailing spaces.
  reportError(prompter, "Disk full", "Main.CheckPrint   ");
  ASSERT_EQ(prompter.messages.size(), 1u);
  const auto &box = prompter.messages[0];
  EXPECT_EQ(box.text, "An error has occured in Procedure: Main.CheckPrint        \r\n"
                      "Description: Disk full  ");
  EXPECT_EQ(box.title, "Quillmark");
  EXPECT_EQ(box.icon, MsgIcon::Exclamation);
  // Where no window shows it, the description alone goes with it.
  EXPECT_EQ(box.errorDescription, "Disk full");
}

TEST(ErrorReporter, ATrapReportsWhatItCaughtWithItsProcedure) {
  qm::test::ScriptedPrompter prompter;
  // A trap whose work returns normally yields true and shows no message.
  EXPECT_TRUE(trapErrors(prompter, "Main.FormLoad ", [] {}));
  EXPECT_TRUE(prompter.messages.empty());
  // With one trailing space given, the same five-space padding gives "Main.FormLoad" followed by 6
  // spaces, and the exception's what() text becomes the description.
  EXPECT_FALSE(trapErrors(prompter, "Main.FormLoad ",
                          [] { throw std::runtime_error("Permission denied"); }));
  EXPECT_EQ(prompter.lastText(), "An error has occured in Procedure: Main.FormLoad      \r\n"
                                 "Description: Permission denied  ");
  // A thrown value that is not a std::exception is still caught: the trap returns false and a
  // second message is added.
  EXPECT_FALSE(trapErrors(prompter, "Color Picker", [] { throw 42; }));
  EXPECT_EQ(prompter.messages.size(), 2u);
}

// Each case types a key into a box holding `text`; `minus` says whether a minus sign is allowed
// there.
TEST(NumericKey, LetsThroughWhatTheBoxMayHold) {
  struct Case {
    int key;
    const char *text;
    bool minus;
    bool passes;
  } cases[] = {
      {'.', "", false, false}, {'.', "12", false, true},  {'.', "12.", false, false},
      {',', "", false, false}, {',', "1", false, true},   {',', "1,2", false, false},
      {'-', "12", true, true}, {'-', "-12", true, false}, {'-', "", false, false},
      {8, "", false, true},    {'7', "", false, true},    {13, "1", true, false},
      {'a', "1", true, false},
  };
  // A key that passes is returned unchanged and a refused key becomes 0. A separator needs a digit
  // before it and no separator already present. A minus needs `minus` set and no minus already
  // present. Backspace (8) and digits pass; Enter (13) and letters do not.
  for (const auto &c : cases)
    EXPECT_EQ(numericKey(c.key, c.text, c.minus), c.passes ? c.key : 0)
        << static_cast<char>(c.key) << " into '" << c.text << "'";
}

TEST(SmallHelpers, MinusLeadingZerosAndNul) {
  // An inner minus is dropped. A leading one stays only when it is the sole minus: "-1-2" loses
  // both.
  EXPECT_EQ(dropInnerMinus("12-5"), "125");
  EXPECT_EQ(dropInnerMinus("-125"), "-125");
  EXPECT_EQ(dropInnerMinus("-1-2"), "12");
  // leadingZeros returns "" for "10" and for a lone "0", but "00" for "00".
  EXPECT_EQ(leadingZeros("007"), "00");
  EXPECT_EQ(leadingZeros("10"), "");
  EXPECT_EQ(leadingZeros("0"), "");
  EXPECT_EQ(leadingZeros("00"), "00");
  // beforeNul cuts at the first NUL byte and returns "" when the text has none.
  EXPECT_EQ(beforeNul(std::string("USD\0junk", 8)), "USD");
  EXPECT_EQ(beforeNul("no nul"), "");
}

// fileExists is false for a folder, an empty path and a missing file.
TEST(Files, ExistsAndCopy) {
  qm::test::TempFolder dir;
  dir.write("a.dat", "x");
  EXPECT_TRUE(fileExists(dir / "a.dat"));
  EXPECT_FALSE(fileExists(dir.path()));
  EXPECT_FALSE(fileExists(""));
  EXPECT_FALSE(fileExists(dir / "none"));
  EXPECT_TRUE(copyDataFile(dir / "a.dat", dir / "b.dat", false));
  dir.write("a.dat", "y");
  // A true third argument refuses to overwrite an existing target, so b.dat keeps "x" while a
  // false one replaces it with "y".
  EXPECT_FALSE(copyDataFile(dir / "a.dat", dir / "b.dat", true));
  EXPECT_EQ(dir.read("b.dat"), "x");
  EXPECT_TRUE(copyDataFile(dir / "a.dat", dir / "b.dat", false));
  EXPECT_EQ(dir.read("b.dat"), "y");
}
