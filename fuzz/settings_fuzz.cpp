// The settings file, plain and encoded, with the ID key known or typed at the question:
// any file loads without a crash, a saved file has 72 or 71 lines, and a saved file loads
// and saves again byte for byte (the first save may complete file names with the folder).
#include "core/io/text_file.h"
#include "core/settings/settings_file.h"
#include "fuzz/fuzz_input.h"

using namespace qm::settings;
using qm::io::readFileBytes;

namespace {

constexpr const char *kKey = "4815162342";

// Types the key when the reader asks for it.
class KeyPrompter : public qm::fuzz::DecliningPrompter {
public:
  std::string askInput(const qm::app::InputRequest &) override { return kKey; }
};

struct Loaded {
  KeyPrompter prompter;
  SettingsStore store{prompter, "$"};
  LoadOutcome outcome;

  Loaded(const std::filesystem::path &path, bool keyKnown) {
    store.setPrinterList({"Print to PDF"});
    if (keyKnown) {
      store.idKeyKnown = true;
      store.setText("txtIDKey", kKey);
    }
    LoadRequest request;
    request.dataFolder = path.parent_path();
    request.dataFile = path.filename().string();
    request.keepStoredPrinter = true;
    outcome = loadData(store, request);
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0)
    return 0;
  const bool keyKnown = data[0] & 1;
  const auto path = qm::fuzz::scratchFile(qm::fuzz::asText(data + 1, size - 1), "Default1.dat");
  Loaded first(path, keyKnown);
  if (first.outcome != LoadOutcome::Loaded)
    return 0;
  const auto lines = settingsFileLines(first.store);
  qm::fuzz::require(lines.size() == kPlainLineCount || lines.size() == kEncodedLineCount);
  qm::fuzz::require(saveData(first.store, path.parent_path(), "Saved1.dat"));
  Loaded again(path.parent_path() / "Saved1.dat", true);
  qm::fuzz::require(again.outcome == LoadOutcome::Loaded);
  qm::fuzz::require(saveData(again.store, path.parent_path(), "Saved2.dat"));
  qm::fuzz::require(readFileBytes(path.parent_path() / "Saved2.dat") ==
                    readFileBytes(path.parent_path() / "Saved1.dat"));
  return 0;
}
