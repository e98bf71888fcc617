#include "cli/commands.h"
#include "cli/settings_loader.h"

#include "core/qmp/capture_cleaning.h"
#include "core/qmp/payee_line.h"
#include "core/qmp/working_files.h"

#include <ostream>

namespace qm::cli {
namespace {

void showMessage(CliContext &context, const app::MessageRequest &request) {
  std::string text;
  for (char c : request.text)
    if (c != '\r')
      text += c;
  *context.err << text << '\n';
}

} // namespace

int runQmp(CliContext &context, const std::vector<std::string> &args) {
  if (args.size() != 1)
    return usageError(context, "qmp takes the capture file");
  // The messages name cheques by the document word of the account's currency settings.
  auto store = commandStore(context);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status))
    return status;
  const std::string &documentWord = store.documentWord;

  const auto separator = qmp::dateSeparatorFor(context.locale, context.clock->today());
  std::string error;
  const auto extraction = qmp::readCapture(args[0], context.account.dataFolder, separator, &error);
  // Nothing is printed from here, so the run is over once the table is shown.
  qmp::discardWorkingFiles(context.account.dataFolder);
  if (!extraction) {
    *context.err << error << '\n';
    return kExitIo;
  }
  if (!extraction->ok()) {
    showMessage(context, qmp::outcomeMessage(extraction->outcome, documentWord));
    return kExitRefused;
  }
  if (extraction->truncated())
    showMessage(context, qmp::truncationNotice(documentWord));
  for (const auto &cheque : extraction->table.cheques) {
    const auto split = qmp::splitPayeeLine(cheque.payeeLine).value_or(qmp::PayeeAndAmount{});
    *context.out << cheque.dateText << '\t' << split.payee << '\t' << split.amount << '\t'
                 << cheque.memo << '\n';
  }
  return kExitDone;
}

} // namespace qm::cli
