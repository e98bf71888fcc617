#include "cli/command_session.h"
#include "cli/commands.h"
#include "cli/layout_lines.h"
#include "core/app/messages.h"
#include "core/session/layout_editor_session.h"
#include "core/session/sample_print.h"

#include <ostream>

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

constexpr const char *kUsage =
    "align [BUTTON] [--offset-x X] [--offset-y Y] [--page letter|a4] [--sample FILE.pdf]";

struct AlignArgs {
  int button = 0; // none: the saved one
  std::optional<std::string> offsetX, offsetY;
  std::optional<layout::PageSize> page;
  std::optional<fs::path> sample;
};

bool parseArgs(const std::vector<std::string> &args, AlignArgs &out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto &arg = args[i];
    if (i == 0 && arg.size() == 1 && arg[0] >= '1' && arg[0] <= '9') {
      out.button = arg[0] - '0';
      continue;
    }
    if (i + 1 >= args.size())
      return false;
    const auto &value = args[++i];
    if (arg == "--offset-x")
      out.offsetX = value;
    else if (arg == "--offset-y")
      out.offsetY = value;
    else if (arg == "--sample")
      out.sample = fs::absolute(value);
    else if (arg == "--page" && (value == "letter" || value == "a4"))
      out.page = value == "a4" ? layout::PageSize::A4 : layout::PageSize::Letter;
    else
      return false;
  }
  return true;
}

int printSample(CliContext &context, session::AccountSession &session) {
  int status = kExitDone;
  if (!useNamedPrinter(context, session, true, std::nullopt, status))
    return status;
  session.dateToday();
  if (session::printSample(session) != session::SampleOutcome::Printed)
    return refuse(context, "The sample was not printed.");
  return kExitDone;
}

} // namespace

// align: the alignment window's acts on the saved layout: a placement button (on the page
// size given), fine offsets from its default place, then saved as the editor's Save does;
// with --sample, the print sample of the result to a PDF file.
int runAlign(CliContext &context, const std::vector<std::string> &args) {
  AlignArgs options;
  if (!parseArgs(args, options))
    return usageError(context, kUsage);
  if (options.sample && !context.print.printers)
    return refuse(context, std::string(app::msg::kNoPrintersFound));
  PrintersFactory printers;
  if (options.sample)
    printers = [&] { return context.print.printers(options.sample); };
  session::AccountSession session(commandServices(context, *context.prompter, printers));
  int status = kExitDone;
  if (!loadCommandSettings(context, session, status))
    return status;
  if (!session.layoutReady())
    return kExitIo;
  session::LayoutEditorSession editor(session);
  auto alignment = editor.alignment();
  if (options.page)
    alignment.choosePage(*options.page);
  if (options.button != 0)
    alignment.choose(options.button);
  for (const auto &[offset, isX] : {std::pair(options.offsetX, true), {options.offsetY, false}}) {
    if (offset && !(isX ? alignment.setOffsetX(*offset) : alignment.setOffsetY(*offset)))
      return refuse(context, std::string(isX ? "Offset X " : "Offset Y ") + *offset +
                                 " would put the cheque off the sheet.");
  }
  editor.placementChanged();
  if (session.layout().changed && !editor.save())
    return kExitIo;
  printSheet(*context.out, alignment, session.layout());
  return options.sample ? printSample(context, session) : kExitDone;
}

} // namespace qm::cli
