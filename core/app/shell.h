#pragma once
// The Shell seam: starting another program (the user's financial program, the uninstaller)
// and asking whether one is running. The desktop program starts real processes; tests
// record what would have been started.
#include <filesystem>
#include <string>

namespace qm::app {

class Shell {
public:
  virtual ~Shell() = default;
  // Starts `program` in `workingFolder`; false when it could not be started.
  virtual bool startProgram(const std::filesystem::path &program,
                            const std::filesystem::path &workingFolder, bool minimized) = 0;
  // True when a running process was started from the file `program`.
  virtual bool isProgramRunning(const std::filesystem::path &program) const = 0;
  // Hands a URL (a web or mail address, a file) to the desktop; false when nothing took it.
  virtual bool openUrl(const std::string &url) = 0;
};

} // namespace qm::app
