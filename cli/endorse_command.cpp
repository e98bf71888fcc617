/*
 * Runs the endorse command. It parses option pairs and checks the stamp count, then opens the
 * account's settings and layout with the chosen printers. Margins that are given are checked and
 * saved before printing, and the stamps are then handed to the printer. The exit status depends on
 * how many stamps were handed.
 */
#include "cli/command_session.h"
#include "cli/commands.h"
#include "core/app/messages.h"
#include "core/session/endorse_print.h"

#include <ostream>

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

constexpr const char *kUsage =
    "endorse --count N [--left X] [--top Y] [--printer NAME | --pdf DIR]";

struct EndorseArgs {
  std::string count;
  std::optional<std::string> left, top, printer;
  std::optional<fs::path> pdf;
};

bool parseArgs(const std::vector<std::string> &args, EndorseArgs &out) {
  // Words are read as option and value pairs, so `--count --left` sets the count to "--left" for
  // leaveStampCount to refuse; a repeated option keeps the last value.
  for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
    const auto &arg = args[i];
    const auto &value = args[i + 1];
    if (arg == "--count")
      out.count = value;
    else if (arg == "--left")
      out.left = value;
    else if (arg == "--top")
      out.top = value;
    else if (arg == "--printer")
      out.printer = value;
    else if (arg == "--pdf")
      out.pdf = fs::absolute(value);
    else
      return false;
  }
  // An odd word count, a missing --count, or both --printer and --pdf give a usage error.
  return args.size() % 2 == 0 && !out.count.empty() && !(out.printer && out.pdf);
}

// A margin given is taken as the window takes one typed into its box; a refused one stops
// the run with the window's message.
bool takeMargin(CliContext &context, const std::optional<std::string> &typed,
                layout::LeftBox (*leave)(const std::string &, const app::Locale &),
                std::string &margin) {
  // A margin that was not given keeps the value read from the account's file.
  if (!typed)
    return true;
  const auto left = leave(*typed, context.locale);
  if (left.refusal) {
    refuse(context, *left.refusal);
    return false;
  }
  margin = left.text;
  return true;
}

} // namespace

// endorse: the endorsement window's Endorse: N stamps of the print signature, one a
// document, at the account's stamp margins (changed and kept when given).
int runEndorse(CliContext &context, const std::vector<std::string> &args) {
  EndorseArgs options;
  if (!parseArgs(args, options))
    return usageError(context, kUsage);
  // The count is checked before any account file is opened, so a refused count touches nothing.
  const auto count = layout::leaveStampCount(options.count);
  if (count.refusal)
    return refuse(context, *count.refusal);
  if (!context.print.printers)
    return refuse(context, std::string(app::msg::kNoPrintersFound));
  // These lambdas capture `context` and `options` by reference; both live until this function
  // returns, so they outlive the session.
  PrintersFactory printers = [&] { return context.print.printers(std::nullopt); };
  if (options.pdf)
    printers = [&] { return context.print.printersToFolder(*options.pdf); };
  session::AccountSession session(commandServices(context, *context.prompter, printers));
  int status = kExitDone;
  if (!loadCommandSettings(context, session, status))
    return status;
  // Only the settings are loaded, not the register; the stamps need the layout alone.
  if (!session.layoutReady())
    return kExitIo;

  const auto &account = context.account;
  const auto file = account.pathOf(layout::stampMarginsFileName(account.files.layout));
  auto margins = layout::readStampMargins(file);
  if (!takeMargin(context, options.left, layout::leaveStampLeft, margins.left) ||
      !takeMargin(context, options.top, layout::leaveStampTop, margins.top))
    return kExitRefused;
  std::string error;
  // The margins are saved before printing, so they are kept even when printing is later cancelled
  // or fails.
  if ((options.left || options.top) && !layout::writeStampMargins(file, margins, &error)) {
    *context.err << error << '\n';
    return kExitIo;
  }
  if (!useNamedPrinter(context, session, options.pdf.has_value(), options.printer, status))
    return status;

  const auto outcome = session::endorseStamps(session, std::stoi(count.text), margins);
  if (outcome.noSignature)
    return kExitRefused;
  if (outcome.cancelled)
    return refuse(context, "Printing cancelled: nothing was printed.");
  *context.out << "done=" << outcome.handed << '\n';
  // For example, with --count 5 and 3 stamps handed, the output is "done=3" and the status is 3.
  return outcome.handed == std::stoi(count.text) ? kExitDone : kExitIo;
}

} // namespace qm::cli
