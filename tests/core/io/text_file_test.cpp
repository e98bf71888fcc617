#include "core/io/text_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qm::io;
using qm::test::TempFolder;

TEST(SplitLines, AcceptsEveryLineEnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(splitLines("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(splitLines("a\r\n\r\nb\rc"), (V{"a", "", "b", "c"}));
  EXPECT_EQ(splitLines(""), V{});
  EXPECT_EQ(splitLines("\r\n"), V{""});
}

TEST(TextLines, WriteCrLfWindows1252AndReadBack) {
  TempFolder dir;
  ASSERT_TRUE(rewriteTextLines(dir / "n.dat", {"Café", "", "x"}));
  EXPECT_EQ(dir.read("n.dat"), "Caf\xE9\r\n\r\nx\r\n");
  EXPECT_EQ(*readTextLines(dir / "n.dat"), (std::vector<std::string>{"Café", "", "x"}));
  EXPECT_FALSE(readTextLines(dir / "missing.dat"));
  EXPECT_FALSE(readTextLines(dir.path())) << "a folder is not a file";
}

namespace {
RewriteStep gFailingStep;
bool failAtStep(RewriteStep step) { return step == gFailingStep; }
} // namespace

TEST(RewriteFile, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporaryBehind) {
  for (auto step : {RewriteStep::CreateTemp, RewriteStep::Write, RewriteStep::Rename}) {
    TempFolder dir;
    dir.write("f.dat", "old\r\n");
    gFailingStep = step;
    setRewriteFaultHookForTesting(failAtStep);
    std::string error;
    EXPECT_FALSE(rewriteFile(dir / "f.dat", "new\r\n", &error));
    setRewriteFaultHookForTesting(nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dir.read("f.dat"), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  }
}

TEST(RewriteFile, ReplacesWholeKeepsPermissionsAndCreatesMissingFiles) {
  TempFolder dir;
  dir.write("f.dat", "a much longer old content\r\n");
  chmod((dir / "f.dat").c_str(), 0600);
  ASSERT_TRUE(rewriteFile(dir / "f.dat", "new"));
  EXPECT_EQ(dir.read("f.dat"), "new");
  struct stat info {};
  stat((dir / "f.dat").c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_TRUE(rewriteFile(dir / "fresh.dat", ""));
  EXPECT_TRUE(std::filesystem::exists(dir / "fresh.dat"));
  EXPECT_FALSE(rewriteFile(dir / "no-such-folder" / "f.dat", "x"));
}

TEST(AppendTextLine, AppendsEncodedLinesAndCreatesTheFile) {
  TempFolder dir;
  ASSERT_TRUE(appendTextLine(dir / "r.dat", "\"1\",\"Zoë\""));
  ASSERT_TRUE(appendTextLine(dir / "r.dat", "two"));
  EXPECT_EQ(dir.read("r.dat"), "\"1\",\"Zo\xEB\"\r\ntwo\r\n");
}

TEST(AppendTextLine, StartsItsOwnLineWhenTheLastLineHasNoLineEnd) {
  struct {
    const char *before, *after;
  } cases[] = {{"", "new\r\n"},
               {"\"D05t\"o,\"", "\"D05t\"o,\"\r\nnew\r\n"},
               {"old\r", "old\rnew\r\n"},
               {"old\n", "old\nnew\r\n"},
               {"old\r\n", "old\r\nnew\r\n"}};
  for (const auto &c : cases) {
    TempFolder dir;
    dir.write("r.dat", c.before);
    ASSERT_TRUE(appendTextLine(dir / "r.dat", "new"));
    EXPECT_EQ(dir.read("r.dat"), c.after) << c.before;
  }
}
