#include "cli/commands.h"

#include "core/qmp/capture_cleaning.h"
#include "core/qmp/payee_line.h"
#include "core/qmp/working_files.h"

#include <ostream>

namespace qm::cli {
namespace {

// The document word follows the account's currency settings; until the command reads
// them, captures are described with the dollar's word.
constexpr std::string_view kDocumentWord = "Check";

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
    showMessage(context, qmp::outcomeMessage(extraction->outcome, kDocumentWord));
    return kExitRefused;
  }
  if (extraction->truncated())
    showMessage(context, qmp::truncationNotice(kDocumentWord));
  for (const auto &cheque : extraction->table.cheques) {
    const auto split = qmp::splitPayeeLine(cheque.payeeLine).value_or(qmp::PayeeAndAmount{});
    *context.out << cheque.dateText << '\t' << split.payee << '\t' << split.amount << '\t'
                 << cheque.memo << '\n';
  }
  return kExitDone;
}

} // namespace qm::cli
