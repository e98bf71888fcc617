// A QMP capture: any capture is cleaned, tagged and grouped without a crash, through the
// working files too; a capture read as Ok holds whole cheques.
#include "core/qmp/extraction.h"
#include "core/qmp/working_files.h"
#include "fuzz/fuzz_input.h"

using namespace qm::qmp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto text = qm::fuzz::asText(data, size);
  const auto capture = qm::fuzz::scratchFile(text, "capture.prn");
  std::string error;
  const auto read = readCapture(capture, capture.parent_path(), "/", &error);
  qm::fuzz::require(read.has_value());
  if (read->ok())
    qm::fuzz::require(read->table.groupsRead > 0);
  for (const auto *separator : {"/", "-", "."}) {
    const auto extraction = extractCheques(text, separator);
    if (!extraction.ok())
      outcomeMessage(extraction.outcome, "Check");
  }
  discardWorkingFiles(capture.parent_path());
  return 0;
}
