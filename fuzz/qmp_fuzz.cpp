// A QMP capture: any capture is cleaned, tagged and grouped through the working files
// without a crash, under each date separator; a capture read as Ok holds whole cheques,
// and one refused has a message for the user.
#include "core/qmp/extraction.h"
#include "core/qmp/working_files.h"
#include "fuzz/fuzz_input.h"

using namespace qm::qmp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto capture = qm::fuzz::scratchFile(qm::fuzz::asText(data, size), "capture.prn");
  // The input's length picks the separator, so one capture is read once per run.
  constexpr const char *kSeparators[] = {"/", "-", "."};
  std::string error;
  const auto read = readCapture(capture, capture.parent_path(), kSeparators[size % 3], &error);
  qm::fuzz::require(read.has_value());
  if (read->ok())
    qm::fuzz::require(read->table.groupsRead > 0);
  else
    qm::fuzz::require(!outcomeMessage(read->outcome, "Check").text.empty());
  discardWorkingFiles(capture.parent_path());
  return 0;
}
