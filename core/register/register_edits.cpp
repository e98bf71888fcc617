#include "core/register/register_edits.h"

#include "core/app/short_date.h"

#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/io/text_file.h"
#include "core/register/messages.h"

#include <cstdio>
#include <system_error>

namespace qm::reg {
namespace {

namespace fs = std::filesystem;
using app::MsgAnswer;
using app::MsgButtons;
using app::MsgIcon;

std::string crLf(int count) {
  std::string out;
  for (int i = 0; i < count; ++i)
    out += app::msg::kCrLf;
  return out;
}

std::string lowerCase(std::string text) {
  for (char &c : text)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string replaceAll(std::string text, std::string_view what) {
  if (what.empty())
    return text;
  for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos))
    text.erase(pos, what.size());
  return text;
}

std::string registerTitle(const EditContext &context) {
  return context.balanceOptions.documentWord + std::string(msg::kRegisterTitleTail);
}

MsgAnswer show(app::Prompter &prompter, std::string text, std::string title, MsgIcon icon,
               MsgButtons buttons = MsgButtons::Ok, int defaultButton = 0) {
  return prompter.message({std::move(text), std::move(title), icon, buttons, defaultButton});
}

struct VoidedFile {
  std::string bytes;  // the new register, as the data files are written
  std::string amount; // amount text of the last record voided
  bool anyVoided = false;
};

// Every line is kept as it is but those of the voided number, which are written anew.
VoidedFile voidLines(std::string_view oldBytes, const std::string &number,
                     const std::string &editedPayee) {
  VoidedFile result;
  std::vector<std::string> lines = io::decodeTextLines(oldBytes);
  for (auto &line : lines) {
    RegisterRecord record = parseRegisterLine(line);
    if (record.number == number && line.find_first_not_of(" \t") != std::string::npos) {
      result.amount = record.amount;
      result.anyVoided = true;
      record.payee = editedPayee;
      record.memo = msg::kVoid;
      record.amount = msg::kVoid;
      line = registerLine(record);
    }
  }
  result.bytes = io::encodeTextLines(lines);
  return result;
}

// The new register goes to Register.tmp first; only when it is complete is the old one
// kept as register.bak, and only then is the register replaced. Each file is itself
// replaced through the safe rewrite, so no step leaves a half-written file behind.
bool replaceRegister(const fs::path &registerFile, std::string_view oldBytes,
                     std::string_view newBytes, std::string *error) {
  const fs::path folder = registerFile.parent_path();
  const fs::path work = folder / msg::kWorkFile;
  const bool done = io::rewriteFile(work, newBytes, error) &&
                    io::rewriteFile(folder / msg::kBackupFile, oldBytes, error) &&
                    io::rewriteFile(registerFile, newBytes, error);
  std::error_code ec;
  fs::remove(work, ec);
  return done;
}

// False only when the change was asked for and the balance could not be saved (told).
bool offerBalanceChange(const std::string &number, const std::string &amount,
                        CurrentBalance &balance, const EditContext &context,
                        app::Prompter &prompter) {
  // A record that was already void has no amount left to put back.
  if (app::trimBlanks(amount).empty() || amount == msg::kVoid)
    return true;
  const bool deposit = number.find('D') != std::string::npos;
  const std::string question =
      std::string(deposit ? msg::kVoidedDeposit : msg::kVoidedTransaction) + amount +
      std::string(msg::kAmountGap) + crLf(1) +
      std::string(deposit ? msg::kSubtractQuestion : msg::kReturnQuestion);
  if (show(prompter, question, registerTitle(context), MsgIcon::Question, MsgButtons::YesNo) !=
      MsgAnswer::Yes)
    return true;
  const BalanceOptions &options = context.balanceOptions;
  if (amount.find(options.currencyMark) == std::string::npos) {
    show(prompter, std::string(msg::kOtherCurrency), std::string(app::msg::kAppTitle),
         MsgIcon::Exclamation);
    return true;
  }
  const std::string valueText = app::trimBlanks(replaceAll(amount, options.currencyMark));
  const auto value = app::parseNumber(valueText, options.locale);
  if (!value) {
    app::reportError(prompter, "'" + valueText + "' is not an amount", msg::kVoidProcedure);
    return true;
  }
  const std::int64_t cents = value->toCents();
  std::string error;
  if (balance.change(deposit ? -cents : cents, options, &error))
    return true;
  app::reportError(prompter, error, msg::kVoidProcedure);
  return false;
}

// The register without the row's record: every other line kept as it is and in file
// order, whatever order the list shows. Nothing when the record is not where the row says.
std::optional<std::string> withoutRecord(std::string_view oldBytes, const RegisterRow &row) {
  std::vector<std::string> kept;
  std::size_t index = 0;
  bool found = false;
  for (auto &line : io::decodeTextLines(oldBytes)) {
    if (line.find_first_not_of(" \t") != std::string::npos && index++ == row.fileIndex) {
      if (parseRegisterLine(line) != row.record)
        return std::nullopt;
      found = true;
      continue;
    }
    kept.push_back(std::move(line));
  }
  if (!found)
    return std::nullopt;
  return io::encodeTextLines(kept);
}

} // namespace

EditOutcome VoidRecord(RegisterList &list, std::optional<std::size_t> selected,
                       CurrentBalance &balance, const EditContext &context,
                       app::Prompter &prompter) {
  if (!selected || *selected >= list.rows().size())
    return EditOutcome::Nothing;
  list.ValidateVoid = list.rows()[*selected].record.number;
  const std::string number = list.ValidateVoid;
  const std::string &word = context.balanceOptions.documentWord;

  app::InputRequest ask;
  ask.title = " " + registerTitle(context);
  ask.prompt = std::string(msg::kVoidBackupNote) + crLf(2) + std::string(msg::kVoidAskHead) +
               number + std::string(msg::kVoidAskTail) + crLf(2) +
               std::string(msg::kVoidConfirmHead) + lowerCase(word) +
               std::string(msg::kVoidConfirmTail);
  ask.cancelWhileEmpty = true;
  const std::string answer = prompter.askInput(ask);
  // Cancel gives an empty answer; it must never confirm a record without a number.
  if (answer.empty())
    return EditOutcome::Nothing;
  // Another number is a slip of the finger: saying so keeps it from passing for a void done.
  if (answer != number) {
    show(prompter,
         std::string(msg::kVoidWrongNumberHead) + answer + std::string(msg::kVoidWrongNumberMid) +
             number + std::string(msg::kVoidWrongNumberTail) + crLf(1) +
             std::string(msg::kNotVoided),
         registerTitle(context), MsgIcon::Exclamation);
    return EditOutcome::Refused;
  }

  const auto oldBytes = io::readFileBytes(list.registerFile());
  if (!oldBytes) {
    show(prompter, std::string(msg::kRegisterNotFound), registerTitle(context),
         MsgIcon::Exclamation);
    return EditOutcome::Refused;
  }
  const std::string editedPayee =
      std::string(msg::kVoidEditedHead) +
      app::shortDateText(context.today, context.registerOptions.locale) +
      std::string(msg::kVoidEditedTail);
  const VoidedFile voided = voidLines(*oldBytes, number, editedPayee);
  std::string error;
  if (!replaceRegister(list.registerFile(), *oldBytes, voided.bytes, &error)) {
    app::reportError(prompter, error, msg::kVoidProcedure);
    return EditOutcome::Failed;
  }
  list.RefillList(context.registerOptions, prompter);
  if (voided.anyVoided && !offerBalanceChange(number, voided.amount, balance, context, prompter))
    return EditOutcome::BalanceNotSaved;
  return EditOutcome::Done;
}

EditOutcome DeleteRecord(RegisterList &list, std::optional<std::size_t> selected,
                         const EditContext &context, app::Prompter &prompter) {
  if (!selected || *selected >= list.rows().size())
    return EditOutcome::Nothing;
  const RegisterRecord &record = list.rows()[*selected].record;
  if (record.memo != msg::kVoid) {
    show(prompter, std::string(msg::kVoidFirst), registerTitle(context), MsgIcon::Information);
    return EditOutcome::Refused;
  }
  const std::string question = std::string(msg::kDeleteWarning) + crLf(1) +
                               std::string(msg::kDeleteAskHead) + record.number +
                               std::string(msg::kDeleteAskTail);
  if (prompter.message({.text = question,
                        .title = std::string(app::msg::kDeleteRecordTitle),
                        .icon = MsgIcon::Information,
                        .buttons = MsgButtons::YesNo,
                        .defaultButton = 1,
                        .id = msg::kDeleteQuestion}) != MsgAnswer::Yes)
    return EditOutcome::Nothing;

  if (app::fileExists(list.registerFile())) {
    const auto oldBytes = io::readFileBytes(list.registerFile());
    const auto newBytes =
        oldBytes ? withoutRecord(*oldBytes, list.rows()[*selected]) : std::nullopt;
    if (!newBytes) {
      // The file no longer holds the record where the list has it (changed by another copy
      // of the program): nothing is taken out blindly; the list shows the file again.
      app::reportError(prompter,
                       "Cannot find " + record.number + " in " + list.registerFile().string(),
                       msg::kDeleteProcedure);
      list.RefillList(context.registerOptions, prompter);
      return EditOutcome::Failed;
    }
    // The file is replaced before the row goes, so a failed write loses nothing.
    std::string error;
    if (!io::rewriteFile(list.registerFile(), *newBytes, &error)) {
      app::reportError(prompter, error, msg::kDeleteProcedure);
      return EditOutcome::Failed;
    }
  }
  list.removeRow(*selected);
  return EditOutcome::Done;
}

} // namespace qm::reg
