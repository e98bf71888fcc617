/*
 * Tests the per-account key=value extras file. write puts keys in sorted order and turns line
 * breaks in values into spaces, read passes over lines it cannot use, and an empty set creates no
 * file or empties an existing one.
 */
#include "core/app/account_extras.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using qm::app::AccountExtras;
using qm::test::TempFolder;

TEST(AccountExtras, ReadsWhatItWroteAndPassesOverOtherLines) {
  TempFolder dir;
  AccountExtras extras;
  extras.set("date.style", "YYYYMMDD");
  extras.setNumber("sheet.next", 2);
  extras.setFlag("archive.on", true);
  extras.set("note", "two\r\nlines");
  ASSERT_TRUE(extras.write(dir / "Extras1.ini"));
  // Each of \r and \n became a space, giving "two  lines".
  EXPECT_EQ(dir.read("Extras1.ini"),
            "archive.on=1\ndate.style=YYYYMMDD\nnote=two  lines\nsheet.next=2\n");
  EXPECT_EQ(AccountExtras::read(dir / "Extras1.ini"), extras);

  // A comment line, an empty key, a non-numeric number and "yes" as a flag are all passed over;
  // "k=a=b" splits at the first '='.
  dir.write("Extras2.ini", "# by hand\r\n=no key\r\nsheet.next=x\r\narchive.on=yes\r\nk=a=b");
  const auto read = AccountExtras::read(dir / "Extras2.ini");
  EXPECT_EQ(read.number("sheet.next", 1), 1);
  // "yes" is not read as a flag, so whichever default is given comes back.
  EXPECT_TRUE(read.flag("archive.on", true));
  EXPECT_FALSE(read.flag("archive.on", false));
  EXPECT_EQ(read.text("k"), "a=b");
  EXPECT_EQ(read.text("missing", "fallback"), "fallback");
}

TEST(AccountExtras, AnAccountWithoutSettingsGetsNoFile) {
  TempFolder dir;
  const auto none = AccountExtras::read(dir / "Extras1.ini");
  ASSERT_TRUE(none.write(dir / "Extras1.ini"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Extras1.ini"));

  AccountExtras extras;
  extras.setFlag("archive.on", true);
  ASSERT_TRUE(extras.write(dir / "Extras1.ini"));
  extras.erase("archive.on");
  ASSERT_TRUE(extras.write(dir / "Extras1.ini"));
  // Once the last key is erased, an existing file is emptied rather than removed.
  EXPECT_EQ(dir.read("Extras1.ini"), "");
}
