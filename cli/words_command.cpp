#include "cli/commands.h"
#include "cli/settings_loader.h"
#include "core/settings/text_options.h"
#include "core/text/amount_words.h"

#include <istream>
#include <ostream>
#include <string>

namespace qm::cli {

// words AMOUNT: the words line as the cheque carries it, filler run included.
// words -: the same for every line of standard input, so that a list is spelled by one run;
// each line is the AMOUNT (its CR of a CR LF line end is no part of it).
int runWords(CliContext &context, const std::vector<std::string> &args) {
  if (args.size() != 1)
    return usageError(context, "words takes one AMOUNT, or - to read amounts from standard input");
  auto store = commandStore(context);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status))
    return status;
  const text::WordsOptions options = settings::wordsOptionsFrom(store);
  std::ostream &out = *context.out;
  if (args[0] != "-") {
    out << text::AmountToWords(args[0], options, context.locale).line << '\n';
    return kExitDone;
  }
  std::string amount;
  while (std::getline(*context.in, amount)) {
    if (!amount.empty() && amount.back() == '\r')
      amount.pop_back();
    out << text::AmountToWords(amount, options, context.locale).line << '\n';
  }
  out.flush();
  return out ? kExitDone : kExitIo;
}

} // namespace qm::cli
