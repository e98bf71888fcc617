#pragma once
// Data files looked at and copied without a call that can throw.
#include <filesystem>

namespace qm::app {

// True when the path names a file that can be opened for reading; false for folders,
// empty paths and anything that fails. Never throws.
bool fileExists(const std::filesystem::path &path);

// Copies a file; with `failIfExists` an existing target makes the copy fail.
[[nodiscard]] bool copyDataFile(const std::filesystem::path &source,
                                const std::filesystem::path &target, bool failIfExists);

} // namespace qm::app
