#include "cli/commands.h"
#include "cli/settings_loader.h"
#include "core/app/messages.h"
#include "core/app/null_surface.h"
#include "core/cheque/entry_fields.h"
#include "core/layout/account_layout.h"
#include "core/layout/cheque_renderer.h"
#include "core/layout/layout_file.h"
#include "core/layout/layout_settings.h"
#include "core/layout/messages.h"
#include "core/layout/print_job.h"
#include "core/settings/settings_file.h"
#include "core/settings/text_options.h"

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

  SignatureView signature(context.print);
  settings::SettingsStore store(*context.prompter, context.locale.currencySymbol);
  store.setView(&signature);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status))
    return status;
  const char decimal = context.locale.decimalSeparator;
  const auto &account = context.account;
  const bool templatesInUse = account.files.settings == app::AccountFiles::forNumber(0).settings;

  layout::LayoutRecord record;
  record.setDefaultFonts();
  // Without an account the cheque keeps its wallet size: the template's size is never asked
  // for nor changed.
  if (layout::loadAccountLayout(record, store, account, decimal, *context.prompter,
                                !templatesInUse) == layout::LoadResult::Failed)
    return kExitIo;

  // The date and the partial year are the main window's, as it starts, also in a sample.
  cheque::ChequeEntry entry;
  cheque::setCheckDateToday(
      entry, {settings::dateOptionsFrom(store), context.locale, context.clock->today()},
      *context.prompter);
  layout::ChequeFace face;
  face.dateText = entry.face.dateText;
  face.partialYear = entry.face.partialYear;
  face.signature = signature.signature;

  const auto renderOptions = layout::renderSettingsFrom(store, decimal);
  app::NullSurface preview, picture;
  layout::ChequeRenderer renderer(record, face, renderOptions, preview, picture, *context.prompter);
  renderer.sampleView = true;

  auto printers = context.print.printers(options.pdf);
  const auto installed = printers->printers();
  layout::PrintState state;
  state.current = app::defaultPrinter(installed);
  layout::PrintJobContext job{renderer,
                              record,
                              *printers,
                              state,
                              layout::printerOptionsFrom(store),
                              account.dataFolder,
                              account.files.layout,
                              *context.prompter,
                              "",
                              {}};
  if (options.pdf || options.printer) {
    const auto chosen = namedPrinter(context, installed, options.pdf.has_value(), options.printer);
    if (!chosen)
      return kExitRefused;
    state.current = *chosen;
  } else {
    const auto mode = layout::printerModeFrom(store);
    layout::applyPrinterMode(state, mode, store.text("cboPrinters"), installed);
    int copies = 1;
    layout::loadPrinterDialog(job, mode, store.check("chk2copies") == 1, copies);
    if (state.dialogCancelled)
      return refuse(context, "Printing cancelled: nothing was printed.");
  }
  if (!layout::actualPrint(job))
    return refuse(context, "The sample was not printed.");
  return kExitDone;
}

} // namespace qm::cli
