#include "cli/command_session.h"
#include "cli/commands.h"
#include "core/app/messages.h"
#include "core/session/sample_print.h"

#include <ostream>

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

struct SampleArgs {
  std::optional<std::string> printer;
  std::optional<fs::path> pdf;
};

std::optional<std::string> parseArgs(const std::vector<std::string> &args, SampleArgs &out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if ((args[i] != "--printer" && args[i] != "--pdf") || i + 1 >= args.size())
      return "sample takes [--printer NAME | --pdf FILE]";
    if (args[i] == "--printer")
      out.printer = args[++i];
    else
      out.pdf = fs::absolute(args[++i]);
  }
  if (out.printer && out.pdf)
    return "sample takes --printer or --pdf, not both";
  return std::nullopt;
}

} // namespace

// sample: prints the layout's print sample (sample texts and the cheque outline) as the
// layout editor's "Print sample" does. Nothing is booked.
int runSample(CliContext &context, const std::vector<std::string> &args) {
  SampleArgs options;
  if (auto problem = parseArgs(args, options))
    return usageError(context, *problem);
  if (!context.print.printers)
    return refuse(context, std::string(app::msg::kNoPrintersFound));

  session::AccountSession session(commandServices(
      context, *context.prompter, [&] { return context.print.printers(options.pdf); }));
  int status = kExitDone;
  // The settings and the layout: a sample needs neither the register nor the balance.
  if (!loadCommandSettings(context, session, status))
    return status;
  if (!session.layoutReady())
    return kExitIo;
  if (!useNamedPrinter(context, session, options.pdf.has_value(), options.printer, status))
    return status;
  // The date and the partial year are the main window's, as it starts, also in a sample.
  session.dateToday();
  switch (session::printSample(session)) {
  case session::SampleOutcome::Printed:
    return kExitDone;
  case session::SampleOutcome::Cancelled:
    return refuse(context, "Printing cancelled: nothing was printed.");
  case session::SampleOutcome::NotPrinted:
    break;
  }
  return refuse(context, "The sample was not printed.");
}

} // namespace qm::cli
