// register export --positive-pay FILE: the cheques issued and voided in a range of dates,
// in the form of a positive-pay profile, for the bank. The same export as the register
// window's, through the same rules and messages.
#include "cli/commands.h"
#include "cli/register_subcommands.h"
#include "cli/settings_loader.h"

#include "core/app/environment.h"
#include "core/register/positive_pay_run.h"
#include "core/text/parse_date.h"

#include <map>
#include <ostream>

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

const char *const kExportUsage =
    "register export --positive-pay FILE [--from DATE] [--to DATE | --since-last] "
    "[--profile NAME]";

// The dates of --from and --to, read as the date box reads them; false when one is no date.
bool readDate(CliContext &context, const std::map<std::string, std::string> &values,
              const std::string &option, std::optional<app::CivilDate> &date) {
  // An option that was not given leaves `date` empty and counts as read.
  const auto found = values.find(option);
  if (found == values.end())
    return true;
  date = text::parseDate(found->second, context.locale);
  return date.has_value();
}

} // namespace

int runRegisterExport(CliContext &context, const std::vector<std::string> &args) {
  std::map<std::string, std::string> values;
  bool sinceLast = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    const bool takesValue =
        arg == "--positive-pay" || arg == "--from" || arg == "--to" || arg == "--profile";
    // Each word must be --since-last (once only) or one of the four value options followed by its
    // value. A repeated option (emplace fails), a second --since-last, any other word or a final
    // option with no value is a usage error.
    if (arg == "--since-last" && !sinceLast)
      sinceLast = true;
    else if (!takesValue || i + 1 >= args.size() || !values.emplace(arg, args[++i]).second)
      return usageError(context, kExportUsage);
  }
  // The output file is required, and --since-last cannot be combined with --from.
  if (!values.contains("--positive-pay") || (sinceLast && values.contains("--from")))
    return usageError(context, kExportUsage);

  reg::PayRunRequest request;
  // The path is made absolute against the current working directory before any other step runs.
  request.file = fs::absolute(values["--positive-pay"]);
  request.sinceLast = sinceLast;
  if (values.contains("--profile"))
    request.profile = values["--profile"];
  // Dates are checked before the settings are loaded, so a bad date is refused without reading the
  // account.
  if (!readDate(context, values, "--from", request.from))
    return refuse(context, "'" + values["--from"] + "' (--from) is not a date.");
  if (!readDate(context, values, "--to", request.to))
    return refuse(context, "'" + values["--to"] + "' (--to) is not a date.");

  auto store = commandStore(context);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status))
    return status;
  // The profile folder is derived from the XDG_CONFIG_HOME and HOME environment values.
  const auto run =
      reg::payRunContext(store, context.account, context.locale, context.clock->today(),
                         reg::payProfileFolder(app::environmentValue("XDG_CONFIG_HOME"),
                                               app::environmentValue("HOME")));

  const auto result = reg::runPositivePay(request, run, *context.prompter);
  // Only Written reaches the summary below. A failure ends with the I/O status, and a cancel or a
  // refusal ends with the refused status.
  switch (result.outcome) {
  case reg::PayRunOutcome::Written:
    break;
  case reg::PayRunOutcome::Failed:
    return kExitIo;
  case reg::PayRunOutcome::Cancelled:
  case reg::PayRunOutcome::Refused:
    return kExitRefused;
  }
  *context.out << "exported=" << result.file.string() << '\n'
               << "from=" << (result.range.from ? app::isoDateText(*result.range.from) : "") << '\n'
               << "to=" << app::isoDateText(*result.range.to) << '\n'
               << "issued=" << result.issued << '\n'
               << "voided=" << result.voided << '\n';
  // A note on what the export left out, if any, goes to stderr and leaves the status as it is.
  if (const auto note = reg::payLeftOutNote(result); !note.empty())
    *context.err << note << '\n';
  // A written file still ends with the I/O status when the run's `remembered` flag is false.
  return result.remembered ? kExitDone : kExitIo;
}

} // namespace qm::cli
