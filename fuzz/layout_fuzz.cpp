// The layout file and the fonts file (the input holds both, split at its first NUL): any
// pair loads without a crash, and what was loaded saves and loads back the same.
#include "core/app/data_folder.h"
#include "core/layout/layout_file.h"
#include "fuzz/fuzz_input.h"

using namespace qm::layout;

namespace {

LayoutFiles filesIn(const std::filesystem::path &folder, qm::app::Prompter &prompter,
                    std::string &chequeSize) {
  LayoutFiles files;
  files.dataFolder = folder;
  files.drivesFolder = folder / "drives";
  files.layoutFile = "Layout1.dat";
  files.fontsFile = "Fonts1.dat";
  files.settingsFile = "Default1.dat";
  files.prompter = &prompter;
  files.chequeSize = &chequeSize;
  files.saveSettings = [] {};
  return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto [layoutBytes, fontsBytes] = qm::fuzz::splitAtNul(qm::fuzz::asText(data, size));
  qm::fuzz::scratchFile(fontsBytes, "Fonts1.dat");
  const auto folder = qm::fuzz::scratchFile(layoutBytes, "Layout1.dat").parent_path();
  qm::fuzz::DecliningPrompter prompter;
  std::string chequeSize = "6 x 2.75";
  const auto files = filesIn(folder, prompter, chequeSize);

  LayoutRecord record;
  if (loadLayout(record, files, LayoutCopy::Live) == LoadResult::Failed)
    return 0;
  loadFonts(record, files);
  qm::fuzz::require(layoutFileLines(record).size() == kLayoutLines);
  if (!saveLayout(record, files, LayoutCopy::Live))
    return 0;
  LayoutRecord again;
  qm::fuzz::require(loadLayout(again, files, LayoutCopy::Live) != LoadResult::Failed);
  loadFonts(again, files);
  qm::fuzz::require(layoutFileLines(again) == layoutFileLines(record));
  return 0;
}
