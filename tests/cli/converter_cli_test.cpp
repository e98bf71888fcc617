/*
 * Runs the separate converter program on old data folders. A folder with Default.dat and
 * BDefault.dat becomes accounts 1 and 2 in that same folder, with each step reported line by line
 * on stdout, and a second conversion is refused. Without --convert it needs a display, unless the
 * folder is already converted.
 */
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {

// Runs offscreen unless a test passes a map of its own, which takes the place of this default.
ProgramResult converter(std::vector<std::string> args, std::map<std::string, std::string> env = {
                                                           {"QT_QPA_PLATFORM", "offscreen"}}) {
  return runProgram(QM_CONVERTER_BINARY, args, env);
}

} // namespace

TEST(ConverterCli, TurnsAnOldTwoAccountFolderIntoAccountsOneAndTwo) {
  TempFolder old;
  old.write("Default.dat", "5.1\r\n0\r\n1\r\nNext=1\r\nName=Home\r\n");
  // The name is in capitals, yet it is found: the first output line names it BDefault.dat.
  old.write("BDEFAULT.DAT", "5.1\r\n0\r\n1\r\nNext=1\r\nName=Shop\xE1 Inc\r\n");
  old.write("Layout.dat", "layout");
  old.write("bLayout.dat", "business layout");

  const auto r = converter({"--convert", old.path().string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "Old two-account data (Default.dat and BDefault.dat) found in " + old.path().string());
  EXPECT_NE(r.out.find("Copy: Layout1.dat -- OK\n"), std::string::npos);
  // The old folder has no register, so that copy fails while the conversion still ends with status
  // 0.
  EXPECT_NE(r.out.find("Copy: Register1.dat -- FAIL\n"), std::string::npos);
  // The business layout becomes account 1's layout, as Shop is listed first.
  EXPECT_EQ(old.read("Layout1.dat"), "business layout");

  const auto accounts = quillmark(old, {"accounts"});
  EXPECT_EQ(accounts.out, "1\tShop, Inc\n2\tHome\n");

  const auto again = converter({"--convert", old.path().string()});
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.out.find("The new install appears to be at this location already. \n"),
            std::string::npos);
  // Started by an installer on a converted folder it ends at once, window or not.
  EXPECT_EQ(converter({old.path().string()}, {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}}).status, 0);
}

TEST(ConverterCli, NeedsADisplayForItsWindow) {
  TempFolder old;
  const auto r = converter({old.path().string()},
                           {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("needs a display"), std::string::npos) << r.err;
  // --convert without a folder is a usage error.
  EXPECT_EQ(converter({"--convert"}).status, 2);
  const auto empty = converter({"--convert", old.path().string()});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.out, "There's no Quillmark software detected in:   \n" + old.path().string() +
                           "\n==============================================\n"
                           "There's no Quillmark software detected\n"
                           "at the location you provided. Please try again.\n");
}
