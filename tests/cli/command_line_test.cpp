// The command line's own routing, run in this process: which lines start the desktop
// program, and that nothing a command meets escapes it.
#include "cli/cli.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using namespace qm;
using qm::test::TempFolder;

namespace {

// status stays empty when the line starts the desktop program; desktop is filled in by
// runCommandLine.
struct Run {
  std::optional<int> status;
  cli::DesktopStart desktop;
  std::string err;
};

// Runs one command line in this process with empty input, captured output and en_US. By default
// every environment name reads as unset.
Run runLine(
    const std::vector<std::string> &args,
    std::function<std::optional<std::string>(const char *)> getEnv = [](const char *) {
      return std::nullopt;
    }) {
  std::istringstream in;
  std::ostringstream out, err;
  const cli::CliEnvironment env{{}, [] { return app::Locale::enUS(); }, std::move(getEnv), in, out,
                                err};
  Run run;
  // The address lets runCommandLine say which account the desktop should open.
  run.status = cli::runCommandLine(args, env, &run.desktop);
  run.err = err.str();
  return run;
}

} // namespace

TEST(CommandLine, OnlyGlobalOptionsStartTheDesktopOnTheAccountGiven) {
  const TempFolder data;
  const std::string dir = data.path().string();
  struct {
    std::vector<std::string> args;
    std::optional<int> account;
  } desktop[] = {{{}, std::nullopt},
                 {{"--data-dir", dir}, std::nullopt},
                 {{"--account", "2"}, 2},
                 {{"--data-dir", dir, "--account", "9", "--locale", "en_GB"}, 9},
                 {{"--today", "2026-12-13", "--account", "3"}, 3}};
  // Each line here gives no status and keeps the account it named, or none. startsDesktop must
  // agree without running anything.
  for (const auto &c : desktop) {
    const auto run = runLine(c.args);
    EXPECT_FALSE(run.status.has_value()) << testing::PrintToString(c.args) << run.err;
    EXPECT_EQ(run.desktop.account, c.account) << testing::PrintToString(c.args);
    EXPECT_TRUE(cli::startsDesktop(c.args)) << testing::PrintToString(c.args);
  }

  // Bad values are usage errors before anything starts; options that only commands take
  // mean a command was forgotten.
  struct {
    std::vector<std::string> args;
    const char *errorPart;
  } refused[] = {{{"--account", "12"}, "1 to 9"},
                 {{"--locale", "xx_YY"}, "unknown locale"},
                 {{"--today", "2026-02-30"}, "YYYY-MM-DD"},
                 {{"--account", "2", "--set", "Grid=1"}, "no command given"},
                 {{"--answer", "no"}, "no command given"},
                 {{"--password-stdin"}, "no command given"},
                 {{"--account", "2", ""}, "unknown command ''"}};
  // Each line is refused with status 2: account 12 is outside 1 to 9, February 30 is no date, and
  // an empty word is an unknown command. --set, --answer and --password-stdin each need a command.
  for (const auto &c : refused) {
    const auto run = runLine(c.args);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(c.args);
    EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << run.err;
    EXPECT_FALSE(cli::startsDesktop(c.args)) << testing::PrintToString(c.args);
  }
  // Nor do lines that name a command or ask for help or the version.
  for (const std::vector<std::string> &args : {std::vector<std::string>{"--help"},
                                               {"--account", "2", "--version"},
                                               {"words", "1"},
                                               {"--data-dir", dir, "accounts"}})
    EXPECT_FALSE(cli::startsDesktop(args)) << testing::PrintToString(args);
}

TEST(CommandLine, AnythingACommandThrowsEndsItWithStatusThreeAndTheMessage) {
  // The environment lookup throws when the accounts command calls it; runCommandLine catches the
  // throw and ends with status 3 and the message after "quillmark: ".
  const auto run = runLine({"accounts"}, [](const char *) -> std::optional<std::string> {
    throw std::runtime_error("environment unreadable");
  });
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "quillmark: environment unreadable\n");
}
