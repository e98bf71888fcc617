#include "platform/shared_files.h"

#include "core/app/shared_folder.h"

#include <QCoreApplication>

namespace qm::platform {
namespace fs = std::filesystem;

fs::path sharedFolder() {
  fs::path executableFolder;
  if (QCoreApplication::instance() != nullptr) {
    executableFolder = QCoreApplication::applicationDirPath().toStdString();
  } else {
    std::error_code ec;
    executableFolder = fs::read_symlink("/proc/self/exe", ec).parent_path();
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
