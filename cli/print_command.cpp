#include "cli/command_session.h"
#include "cli/commands.h"
#include "cli/messages.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/session/account_session.h"

#include <ostream>

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

struct PrintArgs {
  std::string payee, amount, memo;
  std::optional<std::string> date;
  std::array<std::string, 3> notes;
  std::optional<std::string> printer;
  std::optional<fs::path> pdf;
  std::optional<layout::SheetPlace> place;
};

const char *const kUsage = "print --payee P --amount A [--memo M] [--date D] [--notes L1 L2 L3] "
                           "[--place top|middle|bottom] [--printer NAME | --pdf FILE]";

bool parseArgs(const std::vector<std::string> &args, PrintArgs &out) {
  bool payee = false, amount = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &flag = args[i];
    const bool hasValue = i + 1 < args.size();
    if (flag == "--notes") {
      if (i + 3 >= args.size())
        return false;
      for (auto &note : out.notes)
        note = args[++i];
    } else if (!hasValue) {
      return false;
    } else if (flag == "--payee") {
      out.payee = args[++i];
      payee = true;
    } else if (flag == "--amount") {
      out.amount = args[++i];
      amount = true;
    } else if (flag == "--memo") {
      out.memo = args[++i];
    } else if (flag == "--date") {
      out.date = args[++i];
    } else if (flag == "--printer") {
      out.printer = args[++i];
    } else if (flag == "--pdf") {
      out.pdf = fs::absolute(args[++i]);
    } else if (flag == "--place") {
      out.place = layout::placeNamed(args[++i]);
      if (!out.place)
        return false;
    } else {
      return false;
    }
  }
  return payee && amount && !(out.printer && out.pdf);
}

// The cheque as the main window would hold it after typing each field and leaving it.
// False when the date is no date (the reader's message says so).
bool fillEntry(session::AccountSession &session, const PrintArgs &args) {
  session.numberFromSettings();
  // Without --date the date box keeps the date the window starts with.
  if (!args.date)
    session.dateToday();
  else if (!session.typeDate(*args.date))
    return false;
  session.fillCheque({args.payee, args.memo, args.amount, args.notes});
  return true;
}

} // namespace

// print: the single-cheque flow of the main window, on the command line: prints, asks
// (answered by --answer), books, and says what it did.
int runPrint(CliContext &context, const std::vector<std::string> &args) {
  PrintArgs printArgs;
  if (!parseArgs(args, printArgs))
    return usageError(context, kUsage);
  if (context.account.number == 0)
    return refuse(context,
                  "No account to book the cheque in: add one with 'quillmark accounts add NAME'.");
  if (!context.print.printers)
    return refuse(context, std::string(app::msg::kNoPrintersFound));
  // Typed here, the amount is read strictly: the amount box would quietly make "12,34,5"
  // into 12,345.00.
  if (!app::strictAmountCents(printArgs.amount, context.locale))
    return refuse(context, app::msg::notAnAmount(printArgs.amount));

  session::AccountSession session(commandServices(
      context, *context.prompter, [&] { return context.print.printers(printArgs.pdf); }));
  int status = kExitDone;
  if (!openForCheques(context, session, printArgs.pdf.has_value(), printArgs.printer, status))
    return status;
  if (printArgs.place && !session.sheet().nextPlace())
    return refuse(context, std::string(msg::kOneChequeAPage));
  session.sheet().pick(printArgs.place);
  if (!fillEntry(session, printArgs))
    return kExitRefused;
  const std::string number = session.cheque().nextNumber;
  const auto place = session.sheet().nextPlace();
  const auto outcome = session.print();
  *context.out << "outcome=" << static_cast<int>(outcome) << '\n'
               << "number=" << number << '\n'
               << "balance=" << session.balance()->current << '\n';
  if (place)
    *context.out << "place=" << layout::placeName(*place) << '\n';
  return outcome == cheque::PrintOutcome::NothingBooked ? kExitRefused : kExitDone;
}

} // namespace qm::cli
