// The settings file, plain and encoded, with the ID key known or typed at the question:
// any file loads without a crash and a saved file has 72 or 71 lines. Inputs whose first
// byte has its second bit set also check that saving what a saved file loads settles: from
// the second save on the file is written byte for byte the same. Those three saves and
// loads are most of a run's cost, so the other inputs skip them and the fuzzer gets
// through twice as many files.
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
  const bool checkSettling = data[0] & 2;
  const auto path = qm::fuzz::scratchFile(qm::fuzz::asText(data + 1, size - 1), "Default1.dat");
  Loaded first(path, keyKnown);
  if (first.outcome != LoadOutcome::Loaded)
    return 0;
  const auto lines = settingsFileLines(first.store);
  qm::fuzz::require(lines.size() == kPlainLineCount || lines.size() == kEncodedLineCount);
  if (!checkSettling)
    return 0;
  // The first save may still change: an option the file left unselected is written empty
  // and reads back as the first option. From the second save on, the file must hold still.
  const auto folder = path.parent_path();
  qm::fuzz::require(saveData(first.store, folder, "Saved1.dat"));
  Loaded second(folder / "Saved1.dat", true);
  qm::fuzz::require(second.outcome == LoadOutcome::Loaded);
  qm::fuzz::require(saveData(second.store, folder, "Saved2.dat"));
  Loaded third(folder / "Saved2.dat", true);
  qm::fuzz::require(third.outcome == LoadOutcome::Loaded);
  qm::fuzz::require(saveData(third.store, folder, "Saved3.dat"));
  qm::fuzz::require(readFileBytes(folder / "Saved3.dat") == readFileBytes(folder / "Saved2.dat"));
  return 0;
}
