#include "cli/command_session.h"
#include "cli/commands.h"
#include "cli/messages.h"

#include "core/app/messages.h"
#include "core/batch/batch_file.h"
#include "core/batch/messages.h"
#include "core/session/account_session.h"
#include "core/session/batch_print.h"

#include <ostream>

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

struct BatchArgs {
  fs::path file;
  std::optional<std::string> printer;
  std::optional<fs::path> pdfFolder;
};

const char *const kUsage = "batch FILE [--printer NAME | --pdf DIR]";

bool parseArgs(const std::vector<std::string> &args, BatchArgs &out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (arg == "--printer" && i + 1 < args.size())
      out.printer = args[++i];
    else if (arg == "--pdf" && i + 1 < args.size())
      out.pdfFolder = fs::absolute(args[++i]);
    else if (!arg.starts_with("--") && out.file.empty())
      out.file = fs::absolute(arg);
    else
      return false;
  }
  return !out.file.empty() && !(out.printer && out.pdfFolder);
}

// The refusals of the window's Load Batch, in its own words.
std::optional<std::string> listProblem(const fs::path &file, const app::Locale &locale) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec))
    return app::msg::fileDoesNotExist(file.filename().string());
  if (!batch::acceptsAsBatchFile(file, locale))
    return std::string(app::msg::kInvalidFormat) + file.string() + std::string(app::msg::kTryAgain);
  return std::nullopt;
}

} // namespace

// batch: the batch window's Print Marked on the command line. Each marked entry goes
// through the same flow as `print`; one line per entry, then the totals.
int runBatch(CliContext &context, const std::vector<std::string> &args) {
  BatchArgs batchArgs;
  if (!parseArgs(args, batchArgs))
    return usageError(context, kUsage);
  if (context.account.number == 0)
    return refuse(context, std::string(msg::kNoAccountForCheques));
  if (!context.print.printers)
    return refuse(context, std::string(app::msg::kNoPrintersFound));
  if (auto problem = listProblem(batchArgs.file, context.locale))
    return refuse(context, *problem);

  session::AccountSession session(
      commandServices(context, *context.prompter, [&]() -> std::unique_ptr<app::PrinterList> {
        if (batchArgs.pdfFolder && context.print.printersToFolder)
          return context.print.printersToFolder(*batchArgs.pdfFolder);
        return context.print.printers(std::nullopt);
      }));
  int status = kExitDone;
  if (!openForCheques(context, session, batchArgs.pdfFolder.has_value(), batchArgs.printer, status))
    return status;
  // With nobody to look over the list, a line left out would be a cheque silently not
  // printed: the whole run waits until the file is mended.
  const auto read =
      batch::readBatchFile(batchArgs.file, {session.store().currencyMark, context.locale});
  if (!read)
    return refuse(context, "Cannot read " + batchArgs.file.string());
  if (!read->unread.empty()) {
    auto text = batch::unreadLinesText(batchArgs.file.string(), read->unread, read->unread.size());
    std::erase(text, '\r'); // one line a line on the terminal
    return refuse(context, text);
  }
  session.numberFromSettings();
  session.dateToday();

  auto &out = *context.out;
  const auto summary = session::printMarked(
      session, read->entries,
      [&](const session::BatchChequeResult &result) {
        out << result.payee << '\t' << result.amount << '\t' << outcomeWord(result.outcome) << '\t'
            << result.number << '\n';
      },
      false);
  if (!summary)
    return kExitRefused; // the question was answered No
  out << "printed=" << summary->printed << "\tmisprinted=" << summary->misprinted
      << "\tskipped=" << summary->skipped << "\tbalance=" << session.balance()->current << '\n';
  return summary->skipped > 0 ? kExitRefused : kExitDone;
}

} // namespace qm::cli
