#include "cli/commands.h"
#include "cli/settings_loader.h"
#include "core/text/amount_words.h"
#include "core/text/settings_options.h"

#include <ostream>

namespace qm::cli {

// words AMOUNT: the words line as the cheque carries it, filler run included.
int runWords(CliContext &context, const std::vector<std::string> &args) {
  if (args.size() != 1)
    return usageError(context, "words takes one AMOUNT");
  settings::SettingsStore store(*context.prompter, context.locale.currencySymbol);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status))
    return status;
  *context.out << text::AmountToWords(args[0], text::wordsOptionsFrom(store), context.locale).line
               << '\n';
  return kExitDone;
}

} // namespace qm::cli
