/*
 * Lists every command the front end knows, with its name, its help text, its function and whether
 * it needs an account. runLine finds a command by exact name in this list. It checks needsAccount
 * to decide whether to open an account before calling the function. helpText prints the usage
 * texts in this same order.
 */
#include "cli/commands.h"

namespace qm::cli {

// The table is a function-local static, so it is built once on first use. findCommand can keep
// pointers into it for the rest of the run. A second entry with an existing name would never be
// reached, because the lookup returns the first match.
const std::vector<Command> &commandTable() {
  // Each usage string starts with the command's own syntax. helpText puts two spaces only before
  // the first line, so every continuation line carries its own leading spaces to sit under the
  // descriptions. Only accounts, encode and decode have needsAccount false; they run without an
  // account being opened. All the others get the account from --account, or the first one listed,
  // and a refusal when the number given is not listed. Adding a command means adding its function
  // in commands.h and an entry here, with the usage indented the same way.
  static const std::vector<Command> table = {
      {"accounts",
       "accounts [add NAME [--size wallet|business|LxH] | delete NAME --yes]\n"
       "                                list, add or delete accounts",
       runAccounts, false},
      {"settings",
       "settings [set KEY=VALUE...]    list the settings as Key=value, or change them\n"
       "                                (date.indicator=1: the format indicator under block dates)",
       runSettings, true},
      {"encode", "encode --key KEY TEXT         the text encoded with the ID key", runEncode,
       false},
      {"decode", "decode --key KEY TEXT         the text decoded with the ID key", runDecode,
       false},
      {"words",
       "words AMOUNT | -              the amount in words, as the cheque carries it; with -\n"
       "                                each line of standard input, one words line each",
       runWords, true},
      {"date", "date TEXT                     the cheque date fields and the record date of TEXT",
       runDate, true},
      {"qmp",
       "qmp CAPTURE                   the cheques of a capture: date, payee, amount, memo\n"
       "  qmp CAPTURE --print [--printer NAME | --pdf DIR] [--reprint-on-misprint N]\n"
       "                                prints and books them; a cheque not booked is printed\n"
       "                                again up to N times (default 0), then the run stops",
       runQmp, true},
      {"register",
       "register                      the register: kind, number, date, payee, memo, "
       "amount; then total=\n"
       "  register void NUMBER --confirm NUMBER | delete NUMBER --yes\n"
       "           | report [--printer NAME | --pdf FILE] | backup FILE [--clear]\n"
       "           | archive NUMBER\n"
       "                                the register window's actions\n"
       "  register add --kind check|void|atm|teller|eft|pos [--number N] [--date D]\n"
       "        [--payee P] [--memo M] [--amount A] [--no-balance]\n"
       "                                enter a hand-written cheque or a withdrawal\n"
       "  register deposit --source S --amount A [--number N] [--date D] [--remark R]\n"
       "        [--no-balance]          enter a deposit\n"
       "  register search --by date|payee|amount|memo|number TEXT [--deposits-only]\n"
       "                                the matching records, then Total paid:\n"
       "  register export --positive-pay FILE [--from DATE] [--to DATE | --since-last]\n"
       "        [--profile NAME]        the cheques issued and voided, for the bank",
       runRegister, true},
      {"balance", "balance                       the current balance as stored", runBalance, true},
      {"payees",
       "payees                        the payee lists: the editor's (shown, payee, memo,\n"
       "                                amount, a payee's four address lines), then the\n"
       "                                drop-down's (payee, memo, amount)\n"
       "  payees export FILE          back the payee list up to a new .plb or .csv file\n"
       "  payees import FILE          replace the payee list with a backup (--answer)",
       runPayees, true},
      {"sample", "sample [--printer NAME | --pdf FILE]  print the layout's print sample", runSample,
       true},
      {"layout",
       "layout                        the layout editor's grids (cells the settings leave out\n"
       "                                in brackets) and the cheque's place on the sheet\n"
       "  layout set ROW COLUMN VALUE one cell, checked as the editor checks it, then saved;\n"
       "                                ROW a field (Date, Partial year, ... Notes), COLUMN\n"
       "                                X Start, X End, Y Pos, Y space, Font, Size, Bold, Italic\n"
       "  layout backup|restore [--drive-a]\n"
       "                                back the layout up to the .old file (or drive A:), or\n"
       "                                restore it from there and save it (--answer)\n"
       "  layout address [print=on|off] [x-start=IN] [x-end=IN] [y=IN] [spacing=IN] [font=NAME]\n"
       "        [size=PT]               the payee's address for window envelopes: whether and\n"
       "                                where it prints; values given are saved",
       runLayout, true},
      {"align",
       "align [BUTTON] [--offset-x X] [--offset-y Y] [--page letter|a4] [--sample FILE.pdf]\n"
       "      [--sheet 1|3] [--sheet-offset top|middle|bottom X Y]\n"
       "                                place the cheque on the sheet: placement button 1-9,\n"
       "                                offsets in inches from its default place; saved; with\n"
       "                                --sample the print sample of the result; --sheet 3:\n"
       "                                stock with three cheques a sheet, each place moved by\n"
       "                                its own offsets",
       runAlign, true},
      {"endorse",
       "endorse --count N [--left X] [--top Y] [--printer NAME | --pdf DIR]\n"
       "                                print N endorsement stamps (at most 50), one a document;\n"
       "                                margins in inches (-2 to 2) are kept for the account",
       runEndorse, true},
      {"printer-info",
       "printer-info [NAME | --mailto ADDRESS]\n"
       "                                the current printer's (or NAME's) properties, one\n"
       "                                Property<TAB>Value a line; or the report's mail link",
       runPrinterInfo, true},
      {"print",
       "print --payee P --amount A [--memo M] [--date D] [--notes L1 L2 L3]\n"
       "      [--place top|middle|bottom] [--printer NAME | --pdf FILE]\n"
       "                                print one cheque, confirm it (--answer) and book it;\n"
       "                                on three-up stock at the next free place or the one named",
       runPrint, true},
      {"batch",
       "batch FILE [--printer NAME | --pdf DIR]\n"
       "                                print the marked entries of a batch list (.pbl) or .csv;\n"
       "                                one line each (payee, amount, outcome, number), then "
       "totals;\n"
       "                                on three-up stock one document (PDF) a sheet;\n"
       "                                a line of FILE that cannot be read stops the run, told "
       "by its number",
       runBatch, true},
  };
  // A reference to the static table is returned, never a copy.
  return table;
}

} // namespace qm::cli
