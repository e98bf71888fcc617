#pragma once
// Where the files shipped with the program live: the help pages, the fallback icons and a
// copy of the templates. These are read, never written: user data goes to the data folder.
#include <filesystem>

namespace qm::app {

// An installed program keeps them in <prefix>/share/quillmark beside its bin/ folder; a
// program run from its build folder has none there and uses the source tree's data/ folder
// (`sourceFolder`, fixed when it was built).
std::filesystem::path resolveSharedFolder(const std::filesystem::path &executableFolder,
                                          const std::filesystem::path &sourceFolder);

} // namespace qm::app
