#include "platform/shared_files.h"

#include "core/app/shared_folder.h"
#include "platform/program_start.h"

#include <QCoreApplication>

namespace qm::platform {
namespace fs = std::filesystem;

fs::path sharedFolder() {
  fs::path executableFolder;
  if (QCoreApplication::instance() != nullptr) {
    executableFolder = QCoreApplication::applicationDirPath().toStdString();
  } else {
    executableFolder = platform::executableFolder(nullptr);
  }
  return app::resolveSharedFolder(executableFolder, QM_SOURCE_DATA_DIR);
}

QString helpFolder() {
  return QString::fromStdString((sharedFolder() / "help").string());
}

QString iconFolder() {
  return QString::fromStdString((sharedFolder() / "icons").string());
}

} // namespace qm::platform
