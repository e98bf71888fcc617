// The desktop program started for a start-up measurement: the built program, run on the
// offscreen platform.
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace qm::test;

namespace {

std::map<std::string, std::string> contents(const TempFolder &folder) {
  std::map<std::string, std::string> files;
  for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
    files[entry.path().filename().string()] = folder.read(entry.path().filename().string());
  return files;
}

} // namespace

// QUILLMARK_QUIT_AFTER_SHOWN=1: the window is shown, then the program leaves by itself the
// usual way, and the account's files are as they were. The one file the opening adds is the
// account's empty booking journal, which it locks while it has the account open.
TEST(DesktopStart, QuitsAfterTheWindowIsShownWhenAskedAndChangesNoFile) {
  TempFolder data, user;
  ASSERT_EQ(quillmark(data, {"accounts", "add", "Household"}).status, 0);
  data.write("askAccount.dat", ""); // no account question at the start
  const auto before = contents(data);
  const auto run = runProgram(QM_BINARY, {"--data-dir", data.path().string()},
                              {{"QT_QPA_PLATFORM", "offscreen"},
                               {"QUILLMARK_QUIT_AFTER_SHOWN", "1"},
                               {"XDG_CONFIG_HOME", (user / "config").string()},
                               {"QUILLMARK_PDF_DIR", (user / "pdf").string()}});
  EXPECT_EQ(run.status, 0) << run.err;
  auto expected = before;
  expected["Register1.dat.journal"] = "";
  EXPECT_EQ(contents(data), expected);
}
