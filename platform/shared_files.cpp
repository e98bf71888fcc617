/*
 * Finds the shipped data folder from the folder of the program the user started, not of the part
 * running now, along with the help and icon folders inside it.
 */
#include "platform/shared_files.h"

#include "core/app/shared_folder.h"
#include "platform/program_start.h"

namespace qm::platform {
namespace fs = std::filesystem;

fs::path sharedFolder() {
  return app::resolveSharedFolder(startedProgram().parent_path(), QM_SOURCE_DATA_DIR);
}

QString helpFolder() {
  return QString::fromStdString((sharedFolder() / "help").string());
}

QString iconFolder() {
  return QString::fromStdString((sharedFolder() / "icons").string());
}

} // namespace qm::platform
