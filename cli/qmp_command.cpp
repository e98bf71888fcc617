/*
 * Runs the qmp command over a capture file. Without --print it lists the capture's cheques. With
 * --print it prints and books each cheque through an account session, reprinting after a bad print
 * up to a limit. Both paths read the capture into a table with a date separator derived from the
 * locale and today's date. Both show the outcome's message and stop when the capture is not
 * usable. Both discard the data folder's working files once a readable capture is done with. The
 * arguments are parsed first into QmpArgs, whose `print` decides which path runs.
 */
#include "cli/command_session.h"
#include "cli/commands.h"
#include "cli/messages.h"
#include "cli/settings_loader.h"

#include "core/app/ascii_case.h"
#include "core/app/messages.h"
#include "core/qmp/capture_cleaning.h"
#include "core/qmp/payee_line.h"
#include "core/qmp/working_files.h"
#include "core/session/account_session.h"
#include "core/session/qmp_capture.h"
#include "core/session/qmp_run.h"
#include "core/settings/messages.h"
#include "core/settings/settings_file.h"

#include <charconv>
#include <ostream>

namespace qm::cli {
namespace fs = std::filesystem;
namespace {

const char *const kUsage =
    "qmp CAPTURE [--print [--printer NAME | --pdf DIR] [--reprint-on-misprint N]]";

// The parsed arguments. `printer` and `pdfFolder` exclude each other, and `reprints` counts the
// extra prints allowed for one cheque after a bad print, 0 meaning none.
struct QmpArgs {
  fs::path capture;
  bool print = false;
  std::optional<std::string> printer;
  std::optional<fs::path> pdfFolder;
  int reprints = 0;
};

// Fills `out` from the words in any order. It returns false for an unknown option, an option with
// no value, a second capture word, a bad count, both --printer and --pdf, or a run option without
// --print. For example, `cap.txt --pdf out` fails, while `--print cap.txt --pdf out` passes.
bool parseArgs(const std::vector<std::string> &args, QmpArgs &out) {
  bool runOptions = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--print") {
      out.print = true;
    } else if (arg == "--printer" && hasValue) {
      out.printer = args[++i];
      runOptions = true;
    } else if (arg == "--pdf" && hasValue) {
      out.pdfFolder = fs::absolute(args[++i]);
      runOptions = true;
    } else if (arg == "--reprint-on-misprint" && hasValue) {
      const std::string &n = args[++i];
      // The count must be all digits of an int that fits, and not negative: `3` gives 3, while
      // `3x`, `-1`, `+3` or a value past int range are refused.
      const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), out.reprints);
      if (ec != std::errc() || end != n.data() + n.size() || out.reprints < 0)
        return false;
      runOptions = true;
    } else if (!arg.starts_with("--") && out.capture.empty()) {
      out.capture = arg;
    } else {
      return false;
    }
  }
  return !out.capture.empty() && !(out.printer && out.pdfFolder) && (out.print || !runOptions);
}

// Carriage returns are removed so each line of the message ends only with the newline written
// here.
void showMessage(CliContext &context, const app::MessageRequest &request) {
  std::string text = request.text;
  std::erase(text, '\r');
  *context.err << text << '\n';
}

// The capture's cheques, one a line: date, payee, amount, memo.
int listCheques(CliContext &context, const QmpArgs &qmpArgs) {
  // The messages name cheques by the document word of the account's currency settings.
  auto store = commandStore(context);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status, AccountUse::Reads))
    return status;
  const std::string &documentWord = store.documentWord;

  // Listing and printing derive the separator the same way, so both read the capture into the same
  // table.
  const auto separator = qmp::dateSeparatorFor(context.locale, context.clock->today());
  std::string error;
  const auto extraction =
      qmp::readCapture(qmpArgs.capture, context.account.dataFolder, separator, &error);
  // Nothing is printed from here, so the run is over once the table is shown.
  qmp::discardWorkingFiles(context.account.dataFolder);
  if (!extraction) {
    *context.err << error << '\n';
    return kExitIo;
  }
  // A capture that was read but whose outcome is not ok is explained by the outcome's message,
  // which names cheques by the document word.
  if (!extraction->ok()) {
    showMessage(context, qmp::outcomeMessage(extraction->outcome, documentWord));
    return kExitRefused;
  }
  if (extraction->truncated())
    showMessage(context, qmp::truncationNotice(documentWord));
  for (const auto &cheque : extraction->table.cheques) {
    // A payee line that cannot be split gives an empty payee and amount, so the cheque still gets
    // its row.
    const auto split = qmp::splitPayeeLine(cheque.payeeLine).value_or(qmp::PayeeAndAmount{});
    *context.out << cheque.dateText << '\t' << split.payee << '\t' << split.amount << '\t'
                 << cheque.memo << '\n';
  }
  return kExitDone;
}

// The run of the QMP window on the command line: each cheque printed and booked with the
// QMP marker; a cheque that is not booked is printed again up to `reprints` times, then the
// run stops and says what it left. The capture itself is only read.
int printCheques(CliContext &context, const QmpArgs &qmpArgs) {
  // Account number 0 means no account is open, so nothing can be booked.
  if (context.account.number == 0)
    return refuse(context, std::string(msg::kNoAccountForCheques));
  if (!context.print.printers)
    return refuse(context, std::string(app::msg::kNoPrintersFound));
  // The text-only queue is where the captures come from; a cheque sent there would come
  // back as another capture instead of being printed.
  if (qmpArgs.printer && app::equalIgnoringCase(*qmpArgs.printer, settings::msg::kTextOnlyPrinter))
    return refuse(context, std::string(msg::kTextOnlyNamed));

  session::AccountSession session(
      commandServices(context, *context.prompter, [&]() -> std::unique_ptr<app::PrinterList> {
        // With --pdf and a folder factory, the printers listed write into the PDF folder;
        // otherwise the installed printers are listed.
        if (qmpArgs.pdfFolder && context.print.printersToFolder)
          return context.print.printersToFolder(*qmpArgs.pdfFolder);
        return context.print.printers(std::nullopt);
      }));
  int status = kExitDone;
  // When opening fails, `openForCheques` has set `status`, which is returned as it stands.
  if (!openForCheques(context, session, qmpArgs.pdfFolder.has_value(), qmpArgs.printer, status))
    return status;
  const auto &documentWord = session.store().documentWord;
  const auto separator = qmp::dateSeparatorFor(context.locale, context.clock->today());
  std::string error;
  const auto extraction =
      qmp::readCapture(qmpArgs.capture, context.account.dataFolder, separator, &error);
  if (!extraction) {
    *context.err << error << '\n';
    return kExitIo;
  }
  if (!extraction->ok()) {
    qmp::discardWorkingFiles(context.account.dataFolder);
    showMessage(context, qmp::outcomeMessage(extraction->outcome, documentWord));
    return kExitRefused;
  }
  if (extraction->truncated())
    showMessage(context, qmp::truncationNotice(documentWord));

  // The cheque number from the settings and today's date are set on the session before the run
  // takes its first cheque.
  session.numberFromSettings();
  session.dateToday();

  auto &out = *context.out;
  int printed = 0, misprinted = 0;
  session::QmpRun run(session, extraction->table.cheques);
  // A line for each cheque of the last print: one, or a sheet's on three-up stock.
  auto report = [&] {
    // With no last outcome nothing was printed, so no line is written and no count changes.
    if (!run.lastOutcome())
      return;
    for (const auto &print : run.lastPrints()) {
      // A bool adds as 0 or 1, so each print adds to at most one of the two counts.
      printed += print.outcome == cheque::PrintOutcome::Printed;
      misprinted += print.outcome == cheque::PrintOutcome::Misprinted;
      const auto split =
          qmp::splitPayeeLine(run.cheques()[print.index].payeeLine).value_or(qmp::PayeeAndAmount{});
      out << split.payee << '\t' << split.amount << '\t' << outcomeWord(print.outcome) << '\t'
          << print.number << '\n';
    }
  };
  run.start();
  report();
  int reprinted = 0;
  // While cheques remain and the last print had an outcome, a printed cheque resets the reprint
  // count and the run moves on. Any other outcome reprints the same cheque until `reprints` is
  // used up, and then the run stops. For example, with --reprint-on-misprint 2 a cheque gets three
  // prints at most.
  while (!run.finished() && run.lastOutcome()) {
    if (*run.lastOutcome() == cheque::PrintOutcome::Printed) {
      reprinted = 0;
      run.printNext();
    } else if (reprinted < qmpArgs.reprints) {
      ++reprinted;
      run.reprint();
    } else {
      break;
    }
    report();
  }
  qmp::discardWorkingFiles(context.account.dataFolder);
  // The cheques the run still owes are reported as skipped; if any are left, the command ends
  // refused, with the session's own text on stderr.
  const auto owed = run.owed();
  out << "printed=" << printed << "\tmisprinted=" << misprinted << "\tskipped=" << owed.size()
      << "\tbalance=" << session.balance()->current << '\n';
  if (owed.empty())
    return kExitDone;
  std::string text = session::owedText(session, run);
  std::erase(text, '\r');
  *context.err << text << '\n';
  return kExitRefused;
}

} // namespace

// Arguments it refuses are answered with the usage line; the capture is listed unless --print was
// given.
int runQmp(CliContext &context, const std::vector<std::string> &args) {
  QmpArgs qmpArgs;
  if (!parseArgs(args, qmpArgs))
    return usageError(context, kUsage);
  return qmpArgs.print ? printCheques(context, qmpArgs) : listCheques(context, qmpArgs);
}

} // namespace qm::cli
