// register add, register deposit, register search: the manual record, deposit and search
// windows on the command line, through the same rules and messages. A refusal is the
// window's own message on stderr with status 1.
#include "cli/command_session.h"
#include "cli/commands.h"
#include "cli/register_subcommands.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/session/account_session.h"
#include "core/session/register_records.h"

#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace qm::cli {
namespace {

const char *const kAddUsage = "register add --kind check|void|atm|teller|eft|pos [--number N] "
                              "[--date D] [--payee P] [--memo M] [--amount A] [--no-balance]";
const char *const kDepositUsage = "register deposit --source S --amount A [--number N] [--date D] "
                                  "[--remark R] [--no-balance]";
const char *const kSearchUsage =
    "register search --by date|payee|amount|memo|number TEXT [--deposits-only]";

// Options of the form --name VALUE, the switches named in `switches`, and the words left.
struct Options {
  std::map<std::string, std::string> values;
  std::set<std::string> switches;
  std::vector<std::string> words;

  // The option's value, or nothing when the option was not given.
  std::optional<std::string> value(const std::string &name) const {
    const auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional(it->second);
  }
};

// Sorts the words from index `from` on. A listed switch is recorded, and repeats are allowed. A
// value option takes the next word, any other --word fails, and the rest are kept as plain words.
// A value option given twice or with no word after it fails the whole parse. For example, `--kind
// atm --payee X` gives two values and no words.
std::optional<Options> parseOptions(const std::vector<std::string> &args, std::size_t from,
                                    const std::set<std::string> &withValue,
                                    const std::set<std::string> &switches) {
  Options out;
  for (std::size_t i = from; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (switches.contains(arg)) {
      out.switches.insert(arg);
    } else if (withValue.contains(arg)) {
      if (i + 1 >= args.size() || out.values.contains(arg))
        return std::nullopt;
      out.values[arg] = args[++i];
    } else if (arg.starts_with("--")) {
      return std::nullopt;
    } else {
      out.words.push_back(arg);
    }
  }
  return out;
}

// The open account as the register window sees it; false (with `status` set) when it
// cannot be opened.
bool openSession(CliContext &context, session::AccountSession &session, int &status) {
  if (!openCommandSession(context, session, status))
    return false;
  // The number is taken from the settings right after opening, so the forms started later begin
  // from it.
  session.numberFromSettings();
  return true;
}

session::SessionServices servicesOf(CliContext &context) {
  return commandServices(context, *context.prompter);
}

// Added maps to done and Failed to the I/O status; Refused falls through to the refused status.
int outcomeStatus(reg::AddOutcome outcome) {
  switch (outcome) {
  case reg::AddOutcome::Added:
    return kExitDone;
  case reg::AddOutcome::Failed:
    return kExitIo;
  case reg::AddOutcome::Refused:
    break;
  }
  return kExitRefused;
}

// The booked record as `register` lists it, then the balance and (`withNext`) the next cheque
// number as saved. A step after the record that could not be saved was told by the reporter;
// it is named again here, its value left out, and the status says the run did not end well.
int printBooked(CliContext &context, session::AccountSession &session, const reg::AddResult &result,
                bool withNext) {
  const auto &r = result.record;
  *context.out << reg::kindWord(reg::kindOf(r)) << '\t' << r.number << '\t' << r.date << '\t'
               << r.payee << '\t' << r.memo << '\t' << r.amount << '\n';
  if (result.balanceSaved)
    *context.out << "balance=" << session.balance()->current << '\n';
  else
    *context.err << "The record was booked, but the balance was not saved.\n";
  // The next number is printed only when `withNext` is set and it was saved. A failed save is
  // warned about on stderr even for a deposit.
  if (withNext && result.nextNumberSaved)
    *context.out << "next=" << session.cheque().nextNumber << '\n';
  else if (!result.nextNumberSaved)
    *context.err << "The record was booked, but the next number was not saved.\n";
  // The status is done only when both the balance and the next number were saved; a booked record
  // with either one unsaved gives the I/O status.
  return result.balanceSaved && result.nextNumberSaved ? kExitDone : kExitIo;
}

// An amount typed on the command line is read strictly: what the window's amount box would
// quietly reformat ("12,34,5" into 12,345.00) is refused.
std::optional<int> refusedAmount(CliContext &context, const std::optional<std::string> &amount) {
  // An absent amount, or one the strict reading accepts in the locale, passes. Otherwise the
  // refusal's status is returned for the caller to end with.
  if (!amount || app::strictAmountCents(*amount, context.locale))
    return std::nullopt;
  return refuse(context, app::msg::notAnAmount(*amount));
}

std::optional<reg::ManualKind> manualKindOf(const std::string &word, bool &voided) {
  // Both check and void map to Check; the word void differs only by setting `voided`.
  static const std::map<std::string, reg::ManualKind> kinds = {
      {"check", reg::ManualKind::Check}, {"void", reg::ManualKind::Check},
      {"atm", reg::ManualKind::Atm},     {"teller", reg::ManualKind::Teller},
      {"eft", reg::ManualKind::Eft},     {"pos", reg::ManualKind::Pos}};
  const auto it = kinds.find(word);
  if (it == kinds.end())
    return std::nullopt;
  voided = word == "void";
  return it->second;
}

} // namespace

int runRegisterAdd(CliContext &context, const std::vector<std::string> &args) {
  const auto options = parseOptions(
      args, 0, {"--kind", "--number", "--date", "--payee", "--memo", "--amount"}, {"--no-balance"});
  bool voided = false;
  // A failed parse, or a missing or unknown --kind, leaves no kind; leftover plain words are
  // refused as well.
  const auto kind =
      options ? manualKindOf(options->value("--kind").value_or(""), voided) : std::nullopt;
  if (!kind || !options->words.empty())
    return usageError(context, kAddUsage);
  const auto number = options->value("--number");
  const auto payee = options->value("--payee");
  // What the window keeps locked cannot be given.
  reg::ManualRecordForm locks;
  // A form holding only the kind and void flag is asked which fields it locks. Locked fields given
  // on the command line are therefore usage errors before the account is opened.
  locks.kind = *kind;
  locks.voided = voided;
  if (locks.memoAndAmountLocked() &&
      (payee || options->value("--memo") || options->value("--amount")))
    return usageError(context, "a void takes no payee, memo or amount");
  if (number && locks.numberLocked())
    return usageError(context, "a withdrawal takes the register's next withdrawal number");
  if (payee && locks.payeeLocked())
    return usageError(context, "an ATM or teller withdrawal has a fixed payee");
  // The amount is checked before the session opens, so a bad amount is refused without opening the
  // account.
  if (const auto refused = refusedAmount(context, options->value("--amount")))
    return *refused;

  session::AccountSession session(servicesOf(context));
  int status = kExitDone;
  if (!openSession(context, session, status))
    return status;
  // Kind and void are set before the fields so that the lock checks below see the chosen kind.
  auto form = session::startManualRecord(session);
  session::chooseManualKind(session, form, *kind);
  reg::setVoided(form, voided);
  // Number, date and amount keep the form's own values when not given, while payee and memo are
  // cleared.
  form.number = number.value_or(form.number);
  form.date = options->value("--date").value_or(form.date);
  // A locked payee keeps the value the form gave it.
  if (!form.payeeLocked())
    form.payee = payee.value_or("");
  if (!form.memoAndAmountLocked()) {
    form.memo = options->value("--memo").value_or("");
    form.amount = options->value("--amount").value_or(form.amount);
  }
  // With --no-balance the record is booked without being subtracted from the balance.
  form.subtractFromBalance = !options->switches.contains("--no-balance");
  const auto result = session::addManualRecord(session, form);
  if (result.outcome == reg::AddOutcome::Added)
    return printBooked(context, session, result, true);
  return outcomeStatus(result.outcome);
}

int runRegisterDeposit(CliContext &context, const std::vector<std::string> &args) {
  const auto options = parseOptions(
      args, 0, {"--source", "--amount", "--number", "--date", "--remark"}, {"--no-balance"});
  // A deposit needs both --source and --amount and takes no plain words.
  if (!options || !options->words.empty() || !options->value("--source") ||
      !options->value("--amount"))
    return usageError(context, kDepositUsage);
  if (const auto refused = refusedAmount(context, options->value("--amount")))
    return *refused;

  session::AccountSession session(servicesOf(context));
  int status = kExitDone;
  if (!openSession(context, session, status))
    return status;
  auto form = session::startDeposit(session);
  // Number and date fall back to the form's values, and the remark is cleared when not given.
  form.number = options->value("--number").value_or(form.number);
  form.date = options->value("--date").value_or(form.date);
  form.source = *options->value("--source");
  form.remark = options->value("--remark").value_or("");
  form.amount = *options->value("--amount");
  form.addToBalance = !options->switches.contains("--no-balance");
  const auto result = session::addDeposit(session, form);
  // `withNext` is false, so a deposit prints no next-number line.
  if (result.outcome == reg::AddOutcome::Added)
    return printBooked(context, session, result, false);
  return outcomeStatus(result.outcome);
}

int runRegisterSearch(CliContext &context, const std::vector<std::string> &args) {
  static const std::map<std::string, reg::SearchBy> searches = {{"date", reg::SearchBy::Date},
                                                                {"payee", reg::SearchBy::Payee},
                                                                {"amount", reg::SearchBy::Amount},
                                                                {"memo", reg::SearchBy::Memo},
                                                                {"number", reg::SearchBy::Number}};
  const auto options = parseOptions(args, 0, {"--by"}, {"--deposits-only"});
  // A failed parse or an unknown --by leaves `by` at end. Exactly one search text is required, for
  // example `--by payee Rent`.
  const auto by = options ? searches.find(options->value("--by").value_or("")) : searches.end();
  if (by == searches.end() || options->words.size() != 1)
    return usageError(context, kSearchUsage);

  session::AccountSession session(servicesOf(context));
  int status = kExitDone;
  if (!openSession(context, session, status))
    return status;
  const auto result = session::searchRegister(session, by->second, options->words[0],
                                              options->switches.contains("--deposits-only"));
  for (const auto &row : result.rows) {
    const auto &r = row.record;
    // When `found` is false, each returned row is printed by its number alone.
    if (!result.found) {
      *context.out << r.number << '\n';
      continue;
    }
    *context.out << r.number << '\t' << r.date << '\t' << r.payee << '\t' << r.memo << '\t'
                 << r.amount << '\n';
  }
  *context.out << reg::totalPaidText(result.total,
                                     session::searchOptions(session, false).registerOptions)
               << '\n';
  // A hint from the search goes to stderr, and the search ends done either way.
  if (!result.hint.empty())
    *context.err << result.hint << '\n';
  return kExitDone;
}

} // namespace qm::cli
