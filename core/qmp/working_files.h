#pragma once
// The capture as read from disk, and the working files that reading leaves in the data
// folder until the run is over: "fileport.tmp" (cleaned lines) and "fileport.tmz" (tagged
// lines), one quoted text a line.
#include "core/qmp/extraction.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qm::qmp {

inline constexpr const char *kCleanedFileName = "fileport.tmp";
inline constexpr const char *kTaggedFileName = "fileport.tmz";
inline constexpr const char *kOlderWorkFileName = "fileport.dat"; // only ever removed

// A working-file line: the text in double quotes. A double quote inside is doubled, so a
// captured line that holds one is neither cut short nor split.
std::string workingFileLine(std::string_view text);

// Reads the capture (see captureText), extracts its cheques and writes the working
// files. Nothing, with `error` set, when the capture cannot be read. When fileport.tmz
// cannot be written the outcome is WorkingFileMissing and the table stays empty.
std::optional<Extraction> readCapture(const std::filesystem::path &capture,
                                      const std::filesystem::path &dataFolder,
                                      std::string_view dateSeparator, std::string *error);

// Removes the working files; missing ones are no error.
void discardWorkingFiles(const std::filesystem::path &dataFolder);

} // namespace qm::qmp
