#include "cli/commands.h"
#include "cli/register_subcommands.h"
#include "core/app/cheque_archive_files.h"

#include <ostream>

namespace qm::cli {

// register archive NUMBER: where the copies of cheque NUMBER are kept, one path a line, the
// oldest year first; refused when the archive holds none.
int runRegisterArchive(CliContext &context, const std::vector<std::string> &args) {
  if (args.size() != 1)
    return usageError(context, "register archive NUMBER");
  const auto files = app::archivedCheques(
      app::accountArchive(context.account.dataFolder, context.account.number), args[0]);
  if (files.empty())
    return refuse(context, "No cheque numbered " + args[0] +
                               " is in the archive of this account (is the archive on? "
                               "'quillmark settings set archive.on=1' turns it on).");
  for (const auto &file : files)
    *context.out << file.string() << '\n';
  return kExitDone;
}

} // namespace qm::cli
