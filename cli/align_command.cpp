/*
 * Runs the `align` command. parseArgs reads the arguments into AlignArgs. runAlign then opens a
 * session with the account's settings and applies the page, the button and the fine offsets
 * through the layout editor's alignment. It saves the layout if it changed, applies the sheet
 * options through setSheet, prints the sheet and its places, and with --sample prints a sample
 * PDF. The layout is saved before setSheet runs, so sheet offsets are checked against the layout
 * as saved.
 */
#include "cli/command_session.h"
#include "cli/commands.h"
#include "cli/layout_lines.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/session/layout_editor_session.h"
#include "core/session/sample_print.h"

#include <ostream>

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

// Shown on any argument that parseArgs rejects.
constexpr const char *kUsage =
    "align [BUTTON] [--offset-x X] [--offset-y Y] [--page letter|a4] [--sheet 1|3] "
    "[--sheet-offset top|middle|bottom X Y] [--sample FILE.pdf]";

// One --sheet-offset as typed. x and y stay as text until setSheetOffset reads them with the
// locale's decimal separator.
struct SheetOffsetArg {
  layout::SheetPlace place;
  std::string x, y;
};

// An optional left empty keeps the saved value. Sheet offsets accumulate in order, and for any
// other option a later occurrence overwrites an earlier one.
struct AlignArgs {
  int button = 0; // none: the saved one
  std::optional<std::string> offsetX, offsetY;
  std::optional<layout::PageSize> page;
  std::optional<fs::path> sample;
  std::optional<bool> threeUp;
  std::vector<SheetOffsetArg> sheetOffsets;
};

bool parseArgs(const std::vector<std::string> &args, AlignArgs &out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto &arg = args[i];
    // Only the first argument can be a button, and only as a single digit from 1 to 9. "10" falls
    // through to the option checks and fails there.
    if (i == 0 && arg.size() == 1 && arg[0] >= '1' && arg[0] <= '9') {
      out.button = arg[0] - '0';
      continue;
    }
    // Takes a place name and two values. An unknown place fails the whole parse. With fewer than
    // three values following, it reaches the one-value branch below and is rejected there.
    if (arg == "--sheet-offset" && i + 3 < args.size()) {
      const auto place = layout::placeNamed(args[i + 1]);
      if (!place)
        return false;
      out.sheetOffsets.push_back({*place, args[i + 2], args[i + 3]});
      i += 3;
      continue;
    }
    // Every other option takes exactly one value, so an option at the very end fails.
    if (i + 1 >= args.size())
      return false;
    const auto &value = args[++i];
    if (arg == "--offset-x")
      out.offsetX = value;
    else if (arg == "--offset-y")
      out.offsetY = value;
    else if (arg == "--sample")
      out.sample = fs::absolute(value);
    else if (arg == "--sheet" && (value == "1" || value == "3"))
      out.threeUp = value == "3";
    else if (arg == "--page" && (value == "letter" || value == "a4"))
      out.page = value == "a4" ? layout::PageSize::A4 : layout::PageSize::Letter;
    else
      return false;
  }
  return true;
}

// The sheet's setting and its places' offsets, saved when they changed; false (with the
// refusal said) when an offset would put a cheque off the page.
int setSheet(CliContext &context, session::AccountSession &session, const AlignArgs &options) {
  // Works on a copy of the saved sheet settings. The first x or y that setSheetOffset rejects
  // stops with a refusal before anything is saved.
  auto sheet = session.sheet().settings();
  if (options.threeUp)
    sheet.threeUp = *options.threeUp;
  const char sep = context.locale.decimalSeparator;
  for (const auto &[place, x, y] : options.sheetOffsets)
    if (!layout::setSheetOffset(sheet, session.layout(), place, true, x, sep) ||
        !layout::setSheetOffset(sheet, session.layout(), place, false, y, sep))
      return refuse(context, "The offsets " + x + " " + y + " would put the " +
                                 std::string(layout::placeName(place)) + " cheque off the sheet.");
  std::string error;
  // Saved only when the copy differs, so a run without sheet options writes nothing.
  if (sheet != session.sheet().settings() && !session.sheet().save(sheet, &error))
    return refuse(context, error);
  return kExitDone;
}

int printSample(CliContext &context, session::AccountSession &session) {
  int status = kExitDone;
  // useNamedPrinter sets `status` when it returns false.
  if (!useNamedPrinter(context, session, true, std::nullopt, status))
    return status;
  session.dateToday();
  // Anything other than Printed is refused.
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
  // --sample needs a printer list, so it is refused before any session opens.
  if (options.sample && !context.print.printers)
    return refuse(context, std::string(app::msg::kNoPrintersFound));
  PrintersFactory printers;
  // The factory is set only for --sample, and it targets the sample file. Otherwise it stays
  // empty.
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
  // The page is chosen before the button, so the button's placement uses the chosen page size.
  if (options.page)
    alignment.choosePage(*options.page);
  if (options.button != 0)
    alignment.choose(options.button);
  // Handles X, then Y. Each offset must be typable as a number and then accepted by the alignment.
  // The first failure refuses the command before anything is saved.
  for (const auto &[offset, isX] : {std::pair(options.offsetX, true), {options.offsetY, false}}) {
    if (offset && !app::typableAsNumber(*offset, true))
      return refuse(context, app::msg::notTypable(*offset, isX ? "Offset X" : "Offset Y"));
    if (offset && !(isX ? alignment.setOffsetX(*offset) : alignment.setOffsetY(*offset)))
      return refuse(context, std::string(isX ? "Offset X " : "Offset Y ") + *offset +
                                 " would put the cheque off the sheet.");
  }
  editor.placementChanged();
  // Saves only when the layout changed. A failed save returns kExitIo.
  if (session.layout().changed && !editor.save())
    return kExitIo;
  // Runs after the layout save, so sheet offsets are checked against the saved layout.
  if (const int sheetStatus = setSheet(context, session, options); sheetStatus != kExitDone)
    return sheetStatus;
  printSheet(*context.out, alignment, session.layout());
  printSheetPlaces(*context.out, session);
  return options.sample ? printSample(context, session) : kExitDone;
}

} // namespace qm::cli
