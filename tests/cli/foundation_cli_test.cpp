/*
 * Runs the quillmark program as a child process against a temporary data folder and checks its
 * exit status, standard output and standard error. Most tests go through quillmark(), which takes
 * the folder, while a few call runProgram directly to choose the arguments or the environment. The
 * statuses checked are 0 for success, 1 for a refused request, 2 for a usage error and 3 for a
 * failure that ends the run with a message.
 */
#include "tests/cli/cli_test_support.h"

#include "core/app/version.h"

#include <gtest/gtest.h>

using namespace qm::test;

// Only the status and the empty listing are checked here; that the run writes files into the
// folder is shown by the next test, which looks for Default.dat.
TEST(Cli, AccountsOnAFreshFolderSeedsTheTemplatesAndListsNothing) {
  TempFolder data;
  const auto r = quillmark(data, {"accounts"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST(Cli, GlobalOptionsMayFollowTheCommand) {
  TempFolder data;
  // The --data-dir option comes after the command, yet the run must still use the temporary
  // folder, shown by Default.dat appearing there.
  const auto r = runProgram(QM_BINARY, {"accounts", "--data-dir", data.path().string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(data / "Default.dat"));
}

TEST(Cli, AccountsListsShownAccounts) {
  TempFolder data;
  // Each row is a quoted number and name ended by CRLF. Account 2's name is only spaces, so it is
  // left out, and the others keep their own numbers: "1\tHome\n3\tShop\n".
  data.write("Accounts.dat", "\"1\",\"Home\"\r\n\"2\",\"  \"\r\n\"3\",\"Shop\"\r\n");
  const auto r = quillmark(data, {"accounts"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "1\tHome\n3\tShop\n");
}

TEST(Cli, StatusesForUsageAndRefusal) {
  TempFolder data;
  struct Case {
    std::vector<std::string> args;
    int status;
    const char *errorPart;
  } cases[] = {
      {{"frobnicate"}, 2, "unknown command"},
      {{"--locale", "xx_YY", "accounts"}, 2, "unknown locale"},
      {{"--today", "2026-02-30", "accounts"}, 2, "YYYY-MM-DD"},
      {{"--account", "12", "accounts"}, 2, "1 to 9"},
      {{"--bogus"}, 2, "unknown option"},
      {{"accounts", "extra"}, 2, "accounts [add"},
      {{"accounts", "add", "X", "--size", "huge"}, 2, "--size"},
      {{"--set", "novalue", "accounts"}, 2, "KEY=VALUE"},
      // An empty file name cannot be made absolute: the failure ends the run with its
      // message instead of aborting it.
      {{"sample", "--pdf", ""}, 3, "quillmark: "},
  };
  // The first argument labels a failing case, and stderr need only contain the expected part of
  // the message.
  for (const auto &c : cases) {
    const auto r = quillmark(data, c.args);
    EXPECT_EQ(r.status, c.status) << c.args[0];
    EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
  }
}

TEST(Cli, HelpListsTheCommandsAndVersionIsTheProjectVersion) {
  TempFolder data;
  const auto r = quillmark(data, {"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("accounts"), std::string::npos);
  for (const char *program : {QM_BINARY, QM_CONVERTER_BINARY}) {
    const auto version = runProgram(program, {"--version"});
    EXPECT_EQ(version.status, 0);
    // The first line of --version must be the binary's file name, a space and kProgramVersion, for
    // both programs.
    EXPECT_EQ(version.out.substr(0, version.out.find('\n') + 1),
              std::filesystem::path(program).filename().string() + " " +
                  std::string(qm::app::kProgramVersion) + "\n");
    EXPECT_NE(version.out.find("License GPLv3+: GNU GPL version 3 or later"), std::string::npos)
        << version.out;
  }
}

TEST(Cli, WithoutACommandOrADisplayItExplainsInsteadOfCrashing) {
  // The third argument empties every display variable, so with no command given the program must
  // exit with status 2 and a message.
  const auto r = runProgram(QM_BINARY, {},
                            {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("needs a display"), std::string::npos) << r.err;
}

TEST(Cli, HugeAndNonUtf8ArgumentsAreRefusedCleanly) {
  TempFolder data;
  // Linux caps one argument at 128 KiB, so a megabyte arrives as ten large pieces.
  const auto r = quillmark(data, std::vector<std::string>(10, std::string(100000, 'x')));
  EXPECT_EQ(r.status, 2);
  // The bytes 0xFF 0xFE are not valid UTF-8, so this argument must be refused with status 2.
  const auto r2 = quillmark(data, {"accounts", "\xff\xfe"});
  EXPECT_EQ(r2.status, 2);
}

TEST(Cli, AccountsAddAndDeleteRunTheSameRulesAsTheWindows) {
  TempFolder data;
  // This first run writes the template files; without BLayout.dat there is nothing to make an
  // account from, so the test is skipped.
  quillmark(data, {"accounts"});
  if (!std::filesystem::exists(data / "BLayout.dat"))
    GTEST_SKIP() << "this build ships no templates to make accounts from";
  auto r = quillmark(data, {"accounts", "add", "Home"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1\tHome\n");
  // printer.set is shared by all accounts: adding one leaves it as it was.
  const std::string printerSet = " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n";
  data.write("printer.set", printerSet);
  r = quillmark(data, {"accounts", "add", "Shop", "--size", "business"});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(std::filesystem::exists(data / "printer.set"));
  EXPECT_EQ(data.read("printer.set"), printerSet);
  // Names clash whatever their case, so "home" is refused against "Home" with status 1.
  r = quillmark(data, {"accounts", "add", "home"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Account 'home' already exists."), std::string::npos) << r.err;
  EXPECT_EQ(quillmark(data, {"accounts"}).out, "1\tHome\n2\tShop\n");

  // Without --yes the delete is refused. With it, account 1 goes away, Default1.dat is removed,
  // and Shop keeps number 2.
  EXPECT_EQ(quillmark(data, {"accounts", "delete", "Home"}).status, 1) << "needs --yes";
  r = quillmark(data, {"accounts", "delete", "Home", "--yes"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(quillmark(data, {"accounts"}).out, "2\tShop\n");
  EXPECT_FALSE(std::filesystem::exists(data / "Default1.dat"));
}
