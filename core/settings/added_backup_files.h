#pragma once
// The files a backup carries beside its fixed set: those of features that came after the set
// was fixed. For each account the set holds (1 to 5): its extras and address files, and its
// folder of the cheque archive with everything in it. They are copied after the set and do
// not move the progress bar, whose steps stay the set's.
#include <filesystem>
#include <string>
#include <vector>

namespace qm::settings {

// Those of them that `folder` holds, as paths relative to it ("Extras1.ini",
// "archive/1/2026/1001.pdf"), in copying order.
std::vector<std::filesystem::path> addedBackupFiles(const std::filesystem::path &folder);

// Copies them from one folder to the other, making the folders they need; the names of those
// that could not be copied are added to `failed`.
void copyAddedFiles(const std::filesystem::path &from, const std::filesystem::path &to,
                    std::vector<std::string> &failed);

} // namespace qm::settings
