/*
 * Tests the text-file layer: line splitting, reading and writing whole files of lines in
 * Windows-1252 or, when a line needs it, UTF-8 after a byte-order mark, rewriting a file through a
 * temporary file, clearing temporary files left behind, overwriting in place and appending lines.
 * setRewriteFaultHookForTesting installs a function called at each RewriteStep, and returning true
 * makes that step fail. Each test clears the hook with nullptr right after the call under test, so
 * that later calls run without injected faults.
 */
#include "core/io/text_file.h"

#include "core/io/synced_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sys/stat.h>

using namespace qm::io;
using qm::test::TempFolder;

TEST(SplitLines, AcceptsEveryLineEnd) {
  using V = std::vector<std::string>;
  // A lone CR, a lone LF and CR LF each end a line, and a final line end adds no empty line:
  // "\r\n" gives one empty line and "" gives none.
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(splitLines("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(splitLines("a\r\n\r\nb\rc"), (V{"a", "", "b", "c"}));
  EXPECT_EQ(splitLines(""), V{});
  EXPECT_EQ(splitLines("\r\n"), V{""});
}

TEST(TextLines, WriteCrLfWindows1252AndReadBack) {
  TempFolder dir;
  // Every line, the last included, is followed by CR LF, and é is written as the single byte E9.
  ASSERT_TRUE(rewriteTextLines(dir / "n.dat", {"Café", "", "x"}));
  EXPECT_EQ(dir.read("n.dat"), "Caf\xE9\r\n\r\nx\r\n");
  EXPECT_EQ(*readTextLines(dir / "n.dat"), (std::vector<std::string>{"Café", "", "x"}));
  EXPECT_FALSE(readTextLines(dir / "missing.dat"));
  // A missing file and a directory both give an empty optional.
  EXPECT_FALSE(readTextLines(dir.path())) << "a folder is not a file";
}

// Text the code page holds is written as it always was; one character it lacks makes the
// whole file UTF-8 after a byte-order mark. Either reads back as it was written.
TEST(TextLines, AFileWhoseTextWindows1252LacksIsWrittenWholeAsUtf8) {
  // The UTF-8 byte-order mark.
  const std::string mark = "\xEF\xBB\xBF";
  struct {
    std::vector<std::string> lines;
    std::string bytes;
  } cases[] = {
      {{"Café", "€ 5"}, "Caf\xE9\r\n\x80 5\r\n"},
      {{"Café", "Łukasz Żółć"}, mark + "Café\r\nŁukasz Żółć\r\n"},
      {{"日本 😀"}, mark + "日本 😀\r\n"},
      // Its Windows-1252 bytes would read as the mark.
      {{"ï»¿x"}, mark + "ï»¿x\r\n"},
      {{}, ""},
  };
  for (const auto &c : cases) {
    TempFolder dir;
    ASSERT_TRUE(rewriteTextLines(dir / "n.dat", c.lines));
    EXPECT_EQ(dir.read("n.dat"), c.bytes);
    EXPECT_EQ(*readTextLines(dir / "n.dat"), c.lines) << c.bytes;
  }
}

TEST(TextLines, ReadsAByteOrderMarkAsUtf8AndAStrayByteInItAsWindows1252) {
  TempFolder dir;
  dir.write("n.dat", "\xEF\xBB\xBF\"Łukasz\"\r\nstray \xE9\n");
  // After a mark, valid UTF-8 decodes as UTF-8, and a lone E9 that is not valid UTF-8 falls back
  // to Windows-1252 é.
  EXPECT_EQ(*readTextLines(dir / "n.dat"), (std::vector<std::string>{"\"Łukasz\"", "stray é"}));
}

namespace {
// The step failAtStep fails at, kept global because the hook receives only the step.
RewriteStep gFailingStep;
// Returning true makes the rewrite fail at that step.
bool failAtStep(RewriteStep step) {
  return step == gFailingStep;
}
} // namespace

TEST(RewriteFile, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporaryBehind) {
  // For each step, the failure must leave the old content and only f.dat in the folder, so the
  // temporary file is gone even when the rename itself fails.
  for (auto step :
       {RewriteStep::CreateTemp, RewriteStep::Write, RewriteStep::Sync, RewriteStep::Rename}) {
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

// A failing rewrite shows whether one was tried: a file that holds the bytes already is left
// as it is; one of another size, or of the same size with other bytes, or missing, is written.
TEST(RewriteFileIfChanged, WritesOnlyWhatDiffersFromTheFile) {
  struct {
    const char *what;
    std::optional<std::string> held;
    std::string wanted;
    bool rewritten;
  } cases[] = {
      {"the same bytes", "a=1\r\n", "a=1\r\n", false},
      {"the same size, other bytes", "a=1\r\n", "a=2\r\n", true},
      {"another size", "a=1\r\n", "a=10\r\n", true},
      {"no file", std::nullopt, "a=1\r\n", true},
  };
  for (const auto &c : cases) {
    TempFolder dir;
    if (c.held)
      dir.write("f.dat", *c.held);
    // Failing at CreateTemp makes any attempted write return false, so the result is true only
    // when the file already held the wanted bytes.
    gFailingStep = RewriteStep::CreateTemp;
    setRewriteFaultHookForTesting(failAtStep);
    const bool done = rewriteFileIfChanged(dir / "f.dat", c.wanted);
    setRewriteFaultHookForTesting(nullptr);
    EXPECT_EQ(done, !c.rewritten) << c.what;
    // With the hook cleared, every case succeeds and the file ends up holding the wanted bytes.
    EXPECT_TRUE(rewriteFileIfChanged(dir / "f.dat", c.wanted)) << c.what;
    EXPECT_EQ(dir.read("f.dat"), c.wanted) << c.what;
  }
}

namespace {
// The front entry is the folder to list, and the hook appends each name it finds there.
std::vector<std::string> gNamesAtRename;
bool listFolderAtRename(RewriteStep step) {
  // Listing at Rename catches the temporary file before it takes its final name, and returning
  // false lets the rewrite finish.
  if (step == RewriteStep::Rename)
    for (const auto &entry : std::filesystem::directory_iterator(gNamesAtRename.front()))
      gNamesAtRename.push_back(entry.path().filename().string());
  return false;
}
} // namespace

TEST(RewriteLeftovers, TheTemporaryNameOfARewriteIsRecognisedAndNothingElse) {
  // The name a rewrite really uses, caught while it exists.
  TempFolder dir;
  gNamesAtRename = {dir.path().string()};
  setRewriteFaultHookForTesting(listFolderAtRename);
  ASSERT_TRUE(rewriteFile(dir / "Default1.dat", "x"));
  setRewriteFaultHookForTesting(nullptr);
  // The folder path plus one name: at rename time the folder held only the temporary file, since
  // Default1.dat did not exist yet.
  ASSERT_EQ(gNamesAtRename.size(), 2u);
  EXPECT_TRUE(isRewriteTemporaryName(gNamesAtRename[1])) << gNamesAtRename[1];

  // Accepted names are a leading dot, a non-empty name, a dot, decimal digits, a dot, decimal
  // digits and a lower-case .tmp with nothing after it. A missing part, a sign, a non-digit or
  // another case rejects the name.
  struct {
    const char *name;
    bool temporary;
  } cases[] = {
      {".Default1.dat.3141592653.0.tmp", true},
      {".Register1.dat.7.12.tmp", true},
      {".a.0.0.tmp", true},
      {"Register.tmp", false}, // the register window's own working file
      {"fileport.tmp", false}, // the QMP run's cleaned capture
      {"Default1.dat.3141592653.0.tmp", false},
      {".Default1.dat.tmp", false},
      {".Default1.dat.0.tmp", false},
      {"..0.0.tmp", false},
      {".0.0.tmp", false},
      {".Default1.dat.31x.0.tmp", false},
      {".Default1.dat.-1.0.tmp", false},
      {".Default1.dat.1..tmp", false},
      {".Default1.dat.1.0.TMP", false},
      {".Default1.dat.1.0.tmp~", false},
      {".Default1.dat.1.0.tmp.bak", false},
      {".Default1.dat.1.0", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(isRewriteTemporaryName(c.name), c.temporary) << c.name;
}

TEST(RewriteLeftovers, OnlyLeftoverFilesOfTheFolderItselfAreRemoved) {
  namespace fs = std::filesystem;
  TempFolder dir;
  dir.write(".Default1.dat.11.0.tmp", "half");
  dir.write(".Register1.dat.11.1.tmp", "");
  for (const char *kept : {"Default1.dat", "Register.tmp", ".Default1.dat.tmp"})
    dir.write(kept, "keep");
  fs::create_directory(dir / "backup");
  dir.write("backup/.Default1.dat.11.2.tmp", "not ours to clear");
  fs::create_directory(dir / ".Layout1.dat.11.3.tmp");
  fs::create_symlink(dir / "Default1.dat", dir / ".Default1.dat.11.4.tmp");

  // Only the two regular files of that form at the top level are removed and counted; a matching
  // directory, a matching symlink and a file in a subfolder stay.
  EXPECT_EQ(removeRewriteLeftovers(dir.path()), 2);
  std::set<std::string> left;
  for (const auto &entry : fs::directory_iterator(dir.path()))
    left.insert(entry.path().filename().string());
  EXPECT_EQ(left,
            (std::set<std::string>{"Default1.dat", "Register.tmp", ".Default1.dat.tmp", "backup",
                                   ".Layout1.dat.11.3.tmp", ".Default1.dat.11.4.tmp"}));
  EXPECT_EQ(dir.read("backup/.Default1.dat.11.2.tmp"), "not ours to clear");
  // A missing folder gives 0.
  EXPECT_EQ(removeRewriteLeftovers(dir / "missing"), 0);
}

TEST(RewriteLeftovers, ARewriteUnderWayKeepsItsTemporaryFile) {
  TempFolder dir;
  dir.write(".Default1.dat.11.0.tmp", "being written");
  SyncedFolder writer(dir.path()); // what rewriteFile holds while its temporary file exists
  ASSERT_TRUE(writer.lockShared());
  // While a shared lock on the folder is held, nothing is removed, so a temporary file of a
  // rewrite under way survives.
  EXPECT_EQ(removeRewriteLeftovers(dir.path()), 0);
  EXPECT_EQ(dir.read(".Default1.dat.11.0.tmp"), "being written");
}

TEST(RewriteFile, ReplacesWholeKeepsPermissionsAndCreatesMissingFiles) {
  TempFolder dir;
  dir.write("f.dat", "a much longer old content\r\n");
  chmod((dir / "f.dat").c_str(), 0600);
  ASSERT_TRUE(rewriteFile(dir / "f.dat", "new"));
  EXPECT_EQ(dir.read("f.dat"), "new");
  struct stat info {};
  stat((dir / "f.dat").c_str(), &info);
  // The new file keeps the 0600 mode of the file it replaced.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_TRUE(rewriteFile(dir / "fresh.dat", ""));
  EXPECT_TRUE(std::filesystem::exists(dir / "fresh.dat"));
  // A missing parent folder is not created, and the rewrite fails.
  EXPECT_FALSE(rewriteFile(dir / "no-such-folder" / "f.dat", "x"));
}

// The same file, written over: created when missing, and shorter bytes leave nothing of the
// longer ones behind.
TEST(OverwriteFile, WritesTheFileInPlaceAndCreatesItWhenMissing) {
  TempFolder dir;
  ASSERT_TRUE(overwriteFile(dir / "j.dat", "a much longer first content\r\n"));
  struct stat first {};
  stat((dir / "j.dat").c_str(), &first);
  ASSERT_TRUE(overwriteFile(dir / "j.dat", "new"));
  EXPECT_EQ(dir.read("j.dat"), "new");
  struct stat second {};
  stat((dir / "j.dat").c_str(), &second);
  // The same inode shows the existing file was written into rather than replaced.
  EXPECT_EQ(second.st_ino, first.st_ino);
  EXPECT_FALSE(overwriteFile(dir / "no-such-folder" / "j.dat", "x"));
}

TEST(AppendTextLine, AppendsEncodedLinesAndCreatesTheFile) {
  TempFolder dir;
  // Lines are appended in Windows-1252 with CR LF, so ë becomes EB.
  ASSERT_TRUE(appendTextLine(dir / "r.dat", "\"1\",\"Zoë\""));
  ASSERT_TRUE(appendTextLine(dir / "r.dat", "two"));
  EXPECT_EQ(dir.read("r.dat"), "\"1\",\"Zo\xEB\"\r\ntwo\r\n");
}

// A Windows-1252 file that must take a line it cannot hold is rewritten whole as UTF-8
// (every line it held kept); a UTF-8 file takes every line as UTF-8; a new file takes the
// form of its first line.
TEST(AppendTextLine, WritesInTheFilesFormAndTurnsAFileIntoUtf8WhenALineNeedsIt) {
  const std::string mark = "\xEF\xBB\xBF";
  struct {
    const char *what;
    std::optional<std::string> before;
    std::string line, after;
  } cases[] = {
      {"Windows-1252 file, a line it lacks", "\"1\",\"Caf\xE9\"\r\n\"2\",\"x\"", "\"3\",\"Łukasz\"",
       mark + "\"1\",\"Café\"\r\n\"2\",\"x\"\r\n\"3\",\"Łukasz\"\r\n"},
      {"UTF-8 file, a Windows-1252 line", mark + "Łukasz\r\n", "Café", mark + "Łukasz\r\nCafé\r\n"},
      {"UTF-8 file without its last line end", mark + "Łukasz", "Żółć",
       mark + "Łukasz\r\nŻółć\r\n"},
      {"a byte-order mark alone", mark, "Café", mark + "Café\r\n"},
      {"no file", std::nullopt, "Łukasz", mark + "Łukasz\r\n"},
      {"an empty file", "", "Łukasz", mark + "Łukasz\r\n"},
  };
  // A mark alone counts as a UTF-8 file, while an empty or missing file takes the form of its
  // first line, here UTF-8.
  for (const auto &c : cases) {
    TempFolder dir;
    if (c.before)
      dir.write("r.dat", *c.before);
    ASSERT_TRUE(appendTextLine(dir / "r.dat", c.line)) << c.what;
    EXPECT_EQ(dir.read("r.dat"), c.after) << c.what;
  }
}

TEST(AppendTextLine, ATurnIntoUtf8ThatFailsLeavesTheFileAsItWas) {
  TempFolder dir;
  dir.write("r.dat", "\"1\",\"Caf\xE9\"\r\n");
  // Failing the rename of the whole-file UTF-8 rewrite must leave the Windows-1252 file unchanged
  // and report an error.
  gFailingStep = RewriteStep::Rename;
  setRewriteFaultHookForTesting(failAtStep);
  std::string error;
  EXPECT_FALSE(appendTextLine(dir / "r.dat", "\"2\",\"Łukasz\"", &error));
  setRewriteFaultHookForTesting(nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.read("r.dat"), "\"1\",\"Caf\xE9\"\r\n");
}

TEST(AppendTextLine, StartsItsOwnLineWhenTheLastLineHasNoLineEnd) {
  // A CR LF is added first only when the file ends without a line end; a lone CR or LF counts as
  // one and is kept, and an empty file gets nothing added first.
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
