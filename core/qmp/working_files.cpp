/*
 * Reads a capture file, extracts its cheques, and writes the cleaned and tagged lines as two
 * working files in the data folder, each line quoted by workingFileLine. discardWorkingFiles
 * removes those files, and an older one, once the run is over.
 */
#include "core/qmp/working_files.h"

#include "core/app/plain_text.h"
#include "core/io/text_file.h"

#include <system_error>

namespace qm::qmp {
namespace fs = std::filesystem;
namespace {

// Returns the result of rewriteTextLines; readCapture looks at it only for the tagged file.
bool writeWorkingFile(const fs::path &path, const std::vector<std::string> &lines) {
  std::vector<std::string> quoted;
  quoted.reserve(lines.size());
  for (const auto &line : lines)
    quoted.push_back(workingFileLine(line));
  return io::rewriteTextLines(path, quoted);
}

} // namespace

std::string workingFileLine(std::string_view text) {
  return app::quotedField(text);
}

std::optional<Extraction> readCapture(const fs::path &capture, const fs::path &dataFolder,
                                      std::string_view dateSeparator, std::string *error) {
  const auto bytes = io::readFileBytes(capture);
  if (!bytes) {
    if (error != nullptr)
      *error = "The capture file " + capture.string() + " cannot be read.";
    return std::nullopt;
  }
  const auto text = captureText(*bytes);
  // A capture that is not text yields only the NotText outcome, and no working file is written.
  if (!text) {
    Extraction refused;
    refused.outcome = ExtractionOutcome::NotText;
    return refused;
  }
  Extraction extraction = extractCheques(*text, dateSeparator);
  // The cleaned file is written whatever the outcome, and a failed write is ignored.
  writeWorkingFile(dataFolder / kCleanedFileName, extraction.cleanedLines);
  const bool tagged = extraction.ok() ||
                      extraction.outcome == ExtractionOutcome::IncompleteCheques ||
                      extraction.outcome == ExtractionOutcome::IncorrectCheckFormat;
  // The write comes before the ok() test, so it always happens when `tagged` holds; its failure
  // changes only a successful outcome.
  if (tagged && !writeWorkingFile(dataFolder / kTaggedFileName, extraction.taggedLines) &&
      extraction.ok()) {
    extraction.outcome = ExtractionOutcome::WorkingFileMissing;
    extraction.table = {};
  }
  return extraction;
}

void discardWorkingFiles(const fs::path &dataFolder) {
  for (const char *name : {kCleanedFileName, kTaggedFileName, kOlderWorkFileName}) {
    std::error_code ec;
    // The error_code overload keeps a missing file from throwing; the error it reports is not
    // looked at.
    fs::remove(dataFolder / name, ec);
  }
}

} // namespace qm::qmp
