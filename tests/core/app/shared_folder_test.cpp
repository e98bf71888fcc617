/*
 * Checks where the shared data folder is taken from. It is the share/quillmark folder beside the
 * executable's bin folder when that exists, and otherwise the source-tree data folder.
 */
#include "core/app/shared_folder.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace qm::app {
namespace {

TEST(SharedFolder, AnInstalledProgramReadsShareBesideItsBinFolderElseTheSourceTree) {
  test::TempFolder prefix;
  const auto bin = prefix / "bin";
  const auto source = prefix / "src" / "data";
  std::filesystem::create_directories(bin);
  EXPECT_EQ(resolveSharedFolder(bin, source), source) << "a build folder run";

  std::filesystem::create_directories(prefix / "share" / "quillmark" / "help");
  EXPECT_EQ(resolveSharedFolder(bin, source), prefix / "share" / "quillmark");
  // An empty bin path falls back to the source folder even though the share folder now exists.
  EXPECT_EQ(resolveSharedFolder({}, source), source);
}

} // namespace
} // namespace qm::app
