#include "cli/commands.h"
#include "cli/settings_loader.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/cheque/booking_check.h"
#include "core/cheque/entry_fields.h"
#include "core/cheque/layout_cheque_printing.h"
#include "core/cheque/print_flow.h"
#include "core/layout/account_layout.h"
#include "core/layout/messages.h"
#include "core/layout/null_surface.h"
#include "core/payees/payee_drop_down.h"
#include "core/payees/payee_editor_list.h"
#include "core/register/current_balance.h"
#include "core/register/register_list.h"
#include "core/register/register_settings.h"
#include "core/settings/settings_file.h"
#include "core/text/check_date.h"
#include "core/text/settings_options.h"

#include <ostream>

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

struct PrintArgs {
  std::string payee, amount, memo;
  std::optional<std::string> date;
  std::array<std::string, 3> notes;
  std::optional<std::string> printer;
  std::optional<fs::path> pdf;
};

const char *const kUsage = "print --payee P --amount A [--memo M] [--date D] [--notes L1 L2 L3] "
                           "[--printer NAME | --pdf FILE]";

bool parseArgs(const std::vector<std::string> &args, PrintArgs &out) {
  bool payee = false, amount = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &flag = args[i];
    const bool hasValue = i + 1 < args.size();
    if (flag == "--notes") {
      if (i + 3 >= args.size())
        return false;
      for (auto &note : out.notes)
        note = args[++i];
    } else if (!hasValue) {
      return false;
    } else if (flag == "--payee") {
      out.payee = args[++i];
      payee = true;
    } else if (flag == "--amount") {
      out.amount = args[++i];
      amount = true;
    } else if (flag == "--memo") {
      out.memo = args[++i];
    } else if (flag == "--date") {
      out.date = args[++i];
    } else if (flag == "--printer") {
      out.printer = args[++i];
    } else if (flag == "--pdf") {
      out.pdf = fs::absolute(args[++i]);
    } else {
      return false;
    }
  }
  return payee && amount && !(out.printer && out.pdf);
}

// The cheque as the main window would hold it after typing each field and leaving it.
// False when the date is no date (the reader's message says so).
bool fillEntry(cheque::ChequeEntry &entry, const PrintArgs &args, cheque::PrintFlow &flow,
               const settings::SettingsStore &store, CliContext &context) {
  entry.nextNumber = store.text("Text9");
  entry.codedNumber = settings::InflateStr(entry.nextNumber);
  entry.face.payee = args.payee;
  entry.face.memo = args.memo;
  entry.face.notes = args.notes;
  // Typed into each field and left, as in the window; without --date the date box keeps
  // the date the window starts with.
  const cheque::DateFieldContext dates{text::dateOptionsFrom(store), context.locale,
                                       context.clock->today()};
  if (args.date) {
    if (!cheque::applyCheckDate(entry, *args.date, dates, *context.prompter))
      return false;
  } else {
    cheque::setCheckDateToday(entry, dates, *context.prompter);
  }
  const auto amountSettings = flow.amountBoxSettings();
  entry.amountLeft = false;
  entry.amountWasFilled = false;
  cheque::setAmountText(entry, args.amount, amountSettings, *context.prompter);
  cheque::amountLostFocus(entry, amountSettings, *context.prompter);
  return true;
}

// The next number must not be the number of the cheque booked last (see booking_check.h).
std::optional<std::string> bookingCheck(const CliContext &context,
                                        const settings::SettingsStore &store) {
  const auto &account = context.account;
  auto problem = cheque::bookingCheck(account.pathOf(account.files.registerFile),
                                      store.text("Text9"), store.documentWord);
  if (!problem)
    return std::nullopt;
  std::string text; // one line a line on the terminal: without the carriage returns
  for (const char c : *problem)
    if (c != '\r')
      text += c;
  if (const auto next = cheque::nextChequeNumber(store.text("Text9")))
    text += "\nTo go on with the number after it: quillmark settings set NextCheck=" + *next;
  return text;
}

} // namespace

// print: the single-cheque flow of the main window, on the command line: prints, asks
// (answered by --answer), books, and says what it did.
int runPrint(CliContext &context, const std::vector<std::string> &args) {
  PrintArgs printArgs;
  if (!parseArgs(args, printArgs))
    return usageError(context, kUsage);
  if (context.account.number == 0)
    return refuse(context,
                  "No account to book the cheque in: add one with 'quillmark accounts add NAME'.");
  if (!context.print.printers)
    return refuse(context, std::string(app::msg::kNoPrintersFound));

  SignatureView signature(context.print);
  settings::SettingsStore store(*context.prompter, context.locale.currencySymbol);
  store.setView(&signature);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status))
    return status;
  const auto &account = context.account;
  auto &prompter = *context.prompter;
  if (auto problem = bookingCheck(context, store))
    return refuse(context, *problem);

  reg::RegisterList registerList(account.pathOf(account.files.registerFile));
  registerList.RefillList(reg::registerOptionsFrom(store, context.locale), prompter);
  payees::PayeeEditorList payeeEditor;
  payeeEditor.RefillList(account.pathOf(account.files.payeeEditor), prompter);
  reg::CurrentBalance balance(account.pathOf(account.files.balance));
  if (!balance.loadBalance(reg::balanceOptionsFrom(store, context.locale), prompter))
    return kExitIo;
  payees::PayeeDropDown dropDown;
  payees::PayeeFields dropDownFields;
  dropDown.refillCombo(account.pathOf(account.files.dropDown), dropDownFields,
                       {store.currencyMark, store.check("Check11") == 1});

  auto printers = context.print.printers(printArgs.pdf);
  cheque::ChequeEntry entry;
  entry.face.signature = signature.signature;
  layout::NullSurface preview, picture;
  layout::LayoutRecord record;
  record.setDefaultFonts();
  cheque::LayoutChequePrinting printing(
      {store, account, context.locale.decimalSeparator, prompter, *printers, entry, preview,
       picture, record, [&] {
         return layout::loadAccountLayout(record, store, account, context.locale.decimalSeparator,
                                          prompter) != layout::LoadResult::Failed;
       }});
  if (printArgs.pdf || printArgs.printer) {
    const auto chosen =
        namedPrinter(context, printers->printers(), printArgs.pdf.has_value(), printArgs.printer);
    if (!chosen)
      return kExitRefused;
    printing.usePrinter(*chosen);
  }
  cheque::PrintFlow flow({entry, store, account, context.locale, *context.clock, prompter, printing,
                          registerList, balance, payeeEditor, dropDown});
  if (!fillEntry(entry, printArgs, flow, store, context))
    return kExitRefused;
  const std::string number = entry.nextNumber;
  const auto outcome = flow.DoPrint();
  *context.out << "outcome=" << static_cast<int>(outcome) << '\n'
               << "number=" << number << '\n'
               << "balance=" << balance.current << '\n';
  return outcome == cheque::PrintOutcome::NothingBooked ? kExitRefused : kExitDone;
}

} // namespace qm::cli
