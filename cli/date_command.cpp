#include "cli/commands.h"
#include "cli/settings_loader.h"
#include "core/app/error_report.h"
#include "core/settings/text_options.h"
#include "core/text/check_date.h"
#include "core/text/messages.h"

#include <ostream>

namespace qm::cli {

// date TEXT: the main window's date fields after the text was typed into the date box (the
// year label and the year box show only when the main window shows them), and the text as
// a register record carries it.
int runDate(CliContext &context, const std::vector<std::string> &args) {
  if (args.size() != 1)
    return usageError(context, "date takes one TEXT");
  auto store = commandStore(context);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status, AccountUse::Reads))
    return status;
  const text::DateOptions options = settings::dateOptionsFrom(store);
  const auto result =
      text::setCheckDate(args[0], {}, options, context.locale, context.clock->today());
  if (result.error) {
    app::reportError(*context.prompter, *result.error, text::msg::kSetDateProcedure);
    return kExitRefused;
  }
  const text::CheckDateFields &f = result.fields;
  *context.out << "ChkDate=" << f.chkDate << '\n'
               << "Label4=" << (f.label4Visible ? f.label4 : "") << '\n'
               << "Text4=" << (f.text4Visible ? f.text4 : "") << '\n'
               << "CheckDate=" << f.checkDateText << '\n'
               << "Record=" << text::FormatRecordDate(args[0], options, context.locale) << '\n';
  return kExitDone;
}

} // namespace qm::cli
