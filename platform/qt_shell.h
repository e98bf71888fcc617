#pragma once
// The Shell of the desktop program: programs are started detached; a running program is
// found among the processes of the system by the file it was started from.
#include "core/app/shell.h"

namespace qm::platform {

class QtShell : public app::Shell {
public:
  bool startProgram(const std::filesystem::path &program,
                    const std::filesystem::path &workingFolder, bool minimized) override;
  bool isProgramRunning(const std::filesystem::path &program) const override;
  bool openUrl(const std::string &url) override;
};

} // namespace qm::platform
