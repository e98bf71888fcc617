#include "cli/command_session.h"
#include "cli/commands.h"
#include "cli/register_subcommands.h"
#include "cli/settings_loader.h"
#include "core/app/numbers.h"
#include "core/register/messages.h"
#include "core/register/register_list.h"
#include "core/register/register_settings.h"
#include "core/session/account_session.h"
#include "core/session/register_actions.h"

#include <algorithm>
#include <functional>
#include <ostream>

namespace qm::cli {
namespace fs = std::filesystem;

const std::vector<RegisterSubcommand> &registerSubcommands() {
  // One row a subcommand: the name after `register` and what runs it.
  static const std::vector<RegisterSubcommand> table = {
      {"void", runRegisterVoid},     {"delete", runRegisterDelete}, {"report", runRegisterReport},
      {"backup", runRegisterBackup}, {"add", runRegisterAdd},       {"deposit", runRegisterDeposit},
      {"search", runRegisterSearch}, {"export", runRegisterExport}, {"archive", runRegisterArchive},
  };
  return table;
}

namespace {

// register: every record in file order as kind, number, date, payee, memo and amount,
// tab-separated, then the withdrawal total.
int listRegister(CliContext &context) {
  auto store = commandStore(context);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status, AccountUse::Reads))
    return status;
  reg::RegisterOptions options = reg::registerOptionsFrom(store, context.locale);
  options.sorting = reg::SortSetting::Index;
  reg::RegisterList list(context.account.pathOf(context.account.files.registerFile));
  list.RefillList(options, *context.prompter);
  for (const auto &row : list.rows()) {
    const auto &r = row.record;
    *context.out << reg::kindWord(row.kind) << '\t' << r.number << '\t' << r.date << '\t' << r.payee
                 << '\t' << r.memo << '\t' << r.amount << '\n';
  }
  *context.out << "total="
               << app::formatCents(list.withdrawalTotal, app::NumberPattern::Fixed2, context.locale)
               << '\n';
  return kExitDone;
}

// The --answer prompter with the answers a subcommand gives itself: the typed confirmation,
// the file of the save dialog, and particular questions answered by their own options.
class SubcommandPrompter final : public app::Prompter {
public:
  explicit SubcommandPrompter(app::Prompter &inner) : inner_(inner) {}
  std::optional<std::string> typed;
  std::string saveFile;
  std::function<std::optional<app::MsgAnswer>(const app::MessageRequest &)> ownAnswer;

  // A question the command's own options answer is shown on stderr, never asked.
  app::MsgAnswer message(const app::MessageRequest &request) override {
    if (ownAnswer)
      if (const auto own = ownAnswer(request)) {
        inner_.message(shownOnly(request.text, request.title));
        return *own;
      }
    return inner_.message(request);
  }
  std::string askInput(const app::InputRequest &request) override {
    if (!typed)
      return inner_.askInput(request);
    inner_.message(shownOnly(request.prompt, request.title));
    return *typed;
  }
  app::PrintDialogAnswer printDialog(const app::PrintDialogRequest &request) override {
    return inner_.printDialog(request);
  }
  std::string chooseSaveFile(const std::string &, const std::string &,
                             const std::string &) override {
    return saveFile;
  }

private:
  static app::MessageRequest shownOnly(const std::string &text, const std::string &title) {
    return {text, title, app::MsgIcon::None, app::MsgButtons::Ok, 0};
  }

  app::Prompter &inner_;
};

// The account's session, as the desktop program opens it; nothing (with `status` set) when
// its settings or balance cannot be read.
std::unique_ptr<session::AccountSession>
openSession(CliContext &context, app::Prompter &prompter, int &status,
            const std::optional<fs::path> &pdf = std::nullopt) {
  PrintersFactory printers;
  if (context.print.printers)
    printers = [&context, pdf] { return context.print.printers(pdf); };
  auto session =
      std::make_unique<session::AccountSession>(commandServices(context, prompter, printers));
  return openCommandSession(context, *session, status) ? std::move(session) : nullptr;
}

std::vector<std::size_t> rowsNumbered(session::AccountSession &session, const std::string &number) {
  std::vector<std::size_t> found;
  const auto &rows = session.registerList()->rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].record.number == number)
      found.push_back(i);
  return found;
}

std::string notFound(const std::string &number) {
  return "No record numbered " + number + " in the register.";
}

int editStatus(reg::EditOutcome outcome) {
  switch (outcome) {
  case reg::EditOutcome::Done:
    return kExitDone;
  case reg::EditOutcome::Failed:
  case reg::EditOutcome::BalanceNotSaved:
    return kExitIo;
  case reg::EditOutcome::Nothing:
  case reg::EditOutcome::Refused:
    break;
  }
  return kExitRefused;
}

} // namespace

// register void NUMBER --confirm NUMBER: voids every record of that number, as the window
// does once the number is typed; the balance question is answered by --answer.
int runRegisterVoid(CliContext &context, const std::vector<std::string> &args) {
  if (args.size() != 3 || args[1] != "--confirm")
    return usageError(context, "register void NUMBER --confirm NUMBER");
  const std::string &number = args[0];
  SubcommandPrompter prompter(*context.prompter);
  prompter.typed = args[2];
  int status = kExitDone;
  auto session = openSession(context, prompter, status);
  if (!session)
    return status;
  const auto rows = rowsNumbered(*session, number);
  if (rows.empty())
    return refuse(context, notFound(number));
  const auto outcome = session::voidRecord(*session, rows.front());
  // Another number is told by the void itself; an empty one says nothing there.
  if (outcome == reg::EditOutcome::Nothing)
    return refuse(context, "Record " + number + " was not voided: --confirm " + args[2] +
                               " does not match it.");
  if (outcome == reg::EditOutcome::Done || outcome == reg::EditOutcome::BalanceNotSaved)
    *context.out << "voided=" << number << '\n';
  if (outcome == reg::EditOutcome::Done)
    *context.out << "balance=" << session->balance()->current << '\n';
  if (outcome == reg::EditOutcome::BalanceNotSaved)
    *context.err << "Record " << number << " was voided, but the balance was not saved.\n";
  return editStatus(outcome);
}

// register delete NUMBER --yes: removes a void record; the number must name one record.
int runRegisterDelete(CliContext &context, const std::vector<std::string> &args) {
  if (args.size() != 2 || args[1] != "--yes")
    return usageError(context, "register delete NUMBER --yes");
  const std::string &number = args[0];
  SubcommandPrompter prompter(*context.prompter);
  prompter.ownAnswer = [](const app::MessageRequest &request) -> std::optional<app::MsgAnswer> {
    if (request.id == reg::msg::kDeleteQuestion)
      return app::MsgAnswer::Yes; // --yes
    return std::nullopt;
  };
  int status = kExitDone;
  auto session = openSession(context, prompter, status);
  if (!session)
    return status;
  const auto rows = rowsNumbered(*session, number);
  if (rows.empty())
    return refuse(context, notFound(number));
  if (rows.size() > 1)
    return refuse(context, std::to_string(rows.size()) + " records are numbered " + number +
                               ": delete takes one record at a time; use the register window.");
  const auto outcome = session::deleteRecord(*session, rows.front());
  if (outcome == reg::EditOutcome::Done)
    *context.out << "deleted=" << number << '\n';
  return editStatus(outcome);
}

// register report [--printer NAME | --pdf FILE]: the whole register in file order (or the
// order the sorting setting gives), with the withdrawal total.
int runRegisterReport(CliContext &context, const std::vector<std::string> &args) {
  std::optional<std::string> printer;
  std::optional<fs::path> pdf;
  if (args.size() == 2 && args[0] == "--printer")
    printer = args[1];
  else if (args.size() == 2 && args[0] == "--pdf")
    pdf = fs::absolute(args[1]);
  else if (!args.empty())
    return usageError(context, "register report [--printer NAME | --pdf FILE]");
  if (!context.print.printers)
    return refuse(context, "No Printers found.");
  int status = kExitDone;
  auto session = openSession(context, *context.prompter, status, pdf);
  if (!session)
    return status;
  if (printer || pdf) {
    const auto chosen =
        namedPrinter(context, session->printers().printers(), pdf.has_value(), printer);
    if (!chosen)
      return kExitRefused;
    session->usePrinter(*chosen);
  }
  const auto outcome = session::PrintRegisterReport(*session, session->registerList()->rows(),
                                                    session::withdrawalTotalText(*session));
  switch (outcome) {
  case session::ReportOutcome::Printed:
    *context.out << "records=" << session->registerList()->rows().size() << '\n';
    return kExitDone;
  case session::ReportOutcome::Cancelled:
    return kExitRefused;
  case session::ReportOutcome::Failed:
    break;
  }
  return kExitIo;
}

// register backup FILE [--clear]: an exact copy of the register under FILE (.dab or .csv),
// never over an existing file. The register is emptied afterwards only with --clear; the
// question about a short register is answered by --answer.
int runRegisterBackup(CliContext &context, const std::vector<std::string> &args) {
  const bool clear = args.size() == 2 && args[1] == "--clear";
  if (args.empty() || args.size() > 2 || (args.size() == 2 && !clear))
    return usageError(context, "register backup FILE [--clear]");
  SubcommandPrompter prompter(*context.prompter);
  prompter.saveFile = fs::absolute(args[0]).string();
  prompter.ownAnswer =
      [clear](const app::MessageRequest &request) -> std::optional<app::MsgAnswer> {
    if (request.id == reg::msg::kClearQuestion)
      return clear ? app::MsgAnswer::Yes : app::MsgAnswer::No;
    return std::nullopt;
  };
  int status = kExitDone;
  auto session = openSession(context, prompter, status);
  if (!session)
    return status;
  const auto result = session::backupRegister(*session);
  switch (result.outcome) {
  case reg::BackupOutcome::Cleared:
  case reg::BackupOutcome::Saved:
    *context.out << "backup=" << result.file.string() << '\n';
    if (result.outcome == reg::BackupOutcome::Cleared)
      *context.out << "cleared\n";
    return kExitDone;
  case reg::BackupOutcome::NotCleared:
    *context.out << "backup=" << result.file.string() << '\n';
    *context.err << "The backup was saved, but the register was not emptied.\n";
    return kExitIo;
  case reg::BackupOutcome::Failed:
    return kExitIo;
  case reg::BackupOutcome::Stopped:
  case reg::BackupOutcome::Refused:
    break;
  }
  return kExitRefused;
}

int runRegister(CliContext &context, const std::vector<std::string> &args) {
  if (args.empty())
    return listRegister(context);
  const auto &table = registerSubcommands();
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const auto &sub) { return args[0] == sub.name; });
  if (found == table.end())
    return usageError(context, "unknown register command '" + args[0] + "'");
  // Each changes or reads one account's register: never the templates of the data folder.
  if (context.account.number == 0)
    return refuse(context, "No account: add one with 'quillmark accounts add NAME'.");
  return found->run(context, {args.begin() + 1, args.end()});
}

} // namespace qm::cli
