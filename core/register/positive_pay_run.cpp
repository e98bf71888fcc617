/*
 * Runs one positive-pay export from start to end: the profile is loaded, the date range settled,
 * every register record fed through a PositivePayWriter, the target file chosen and written whole,
 * and the range's end stored in the account's extras file. The extras keys tie the calls together:
 * rememberExport writes them only after a file was written, while lastPayExportEnd and
 * sinceLastStart read them back for the next "since last export" run. The writer is finished
 * before any file is asked for, so a profile, range or writer refusal never opens the save dialog.
 * Refusals reach the user with an exclamation icon and failures with a critical one.
 */
#include "core/register/positive_pay_run.h"

#include "core/app/account_extras.h"
#include "core/io/text_file.h"
#include "core/register/positive_pay_messages.h"
#include "core/register/register_settings.h"
#include "core/settings/text_options.h"

namespace qm::reg {
namespace fs = std::filesystem;

namespace {

// Every message of the export carries the export's title and a single OK button, with default
// button index 0.
void tell(app::Prompter &prompter, const std::string &text, app::MsgIcon icon) {
  prompter.message({text, std::string(msg::kPayTitle), icon, app::MsgButtons::Ok, 0});
}

// Only the outcome is set; the file, range and counts keep their defaults and remembered stays
// false.
PayRunResult ended(PayRunOutcome outcome) {
  PayRunResult result;
  result.outcome = outcome;
  return result;
}

PayRunResult refused(app::Prompter &prompter, const std::string &text) {
  tell(prompter, text, app::MsgIcon::Exclamation);
  return ended(PayRunOutcome::Refused);
}

PayRunResult failed(app::Prompter &prompter, const std::string &text) {
  tell(prompter, text, app::MsgIcon::Critical);
  return ended(PayRunOutcome::Failed);
}

// The file named by the request, else the one the save dialog gives; an existing file chosen
// there is replaced only when the user says so. Empty when the user backed out.
fs::path targetFile(const PayRunRequest &request, const PayRunContext &context,
                    const PayProfile &profile, app::Prompter &prompter) {
  // A file named in the request is taken as it is, with no replace question.
  if (!request.file.empty())
    return request.file;
  // The proposed name is "PositivePay-" and today's ISO date, ending ".txt" for a fixed-width
  // profile and ".csv" otherwise.
  const std::string proposed =
      "PositivePay-" + app::isoDateText(context.today) + (profile.fixedWidth() ? ".txt" : ".csv");
  const std::string chosen = prompter.chooseSaveFile(std::string(msg::kPayTitle),
                                                     std::string(msg::kPaySaveFilter), proposed);
  if (chosen.empty())
    return {};
  // The error_code form does not throw; a check that fails counts as no existing file, so no
  // replace question is asked.
  std::error_code ec;
  if (fs::exists(chosen, ec)) {
    app::MessageRequest ask{msg::fillIn(msg::kPayReplace, {chosen}), std::string(msg::kPayTitle),
                            app::MsgIcon::Question, app::MsgButtons::YesNo, 1};
    ask.id = msg::kPayReplaceQuestion;
    // Any answer but Yes returns an empty path, which runPositivePay reports as Cancelled.
    if (prompter.message(ask) != app::MsgAnswer::Yes)
      return {};
  }
  return chosen;
}

// Keeps the latest end any export reached: a month exported again later must not send the
// next "since last export" back over the months after it.
bool rememberExport(const PayRunContext &context, app::CivilDate end, std::string *error) {
  auto extras = app::AccountExtras::read(context.extrasFile);
  const auto before = lastPayExportEnd(context.extrasFile);
  // An end earlier than the stored one writes nothing and still counts as remembered. Example:
  // stored end day 31, new export ending day 15: day 31 stays.
  if (before && end < *before)
    return true;
  extras.set(kPayLastEndKey, app::isoDateText(end));
  // The day the export was made is kept beside its end so that sinceLastStart can tell whether the
  // end day was already over.
  extras.set(kPayLastMadeKey, app::isoDateText(context.today));
  return extras.write(context.extrasFile, error);
}

} // namespace

PayRunContext payRunContext(const settings::AccountSettings &values,
                            const app::AccountContext &account, const app::Locale &locale,
                            app::CivilDate today, fs::path profileFolder) {
  PayRunContext context;
  context.registerFile = account.pathOf(account.files.registerFile);
  context.extrasFile = account.pathOf(account.files.extras);
  context.profileFolder = std::move(profileFolder);
  context.account.accountNumber = values.text("Text7");
  context.account.registerOptions = registerOptionsFrom(values, locale);
  context.account.dateOptions = settings::dateOptionsFrom(values);
  context.today = today;
  return context;
}

// A missing key or a stored text that does not read as an ISO date both give none.
std::optional<app::CivilDate> lastPayExportEnd(const fs::path &extrasFile) {
  const auto stored = app::AccountExtras::read(extrasFile).value(kPayLastEndKey);
  return stored ? app::parseIsoDate(*stored) : std::nullopt;
}

std::optional<app::CivilDate> sinceLastStart(const fs::path &extrasFile) {
  const auto extras = app::AccountExtras::read(extrasFile);
  const auto end = app::parseIsoDate(extras.text(kPayLastEndKey));
  if (!end)
    return std::nullopt;
  const auto made = app::parseIsoDate(extras.text(kPayLastMadeKey));
  // A made day on or before the end means that day may still have gained cheques, so it starts
  // again; otherwise the start is the next day. Example: end day 10 made day 10 gives day 10; made
  // day 12 gives day 11.
  return made && *made <= *end ? *end : app::dayAfter(*end);
}

PayRunResult runPositivePay(const PayRunRequest &request, const PayRunContext &context,
                            app::Prompter &prompter) {
  const ProfileRead read = loadPayProfile(request.profile, context.profileFolder);
  if (!read.profile)
    return refused(prompter, read.error);
  // From here on range.to always holds a date, so later dereferences of it are sound; range.from
  // may stay empty.
  PayRange range{request.from, request.to.value_or(context.today)};
  if (request.sinceLast) {
    // With sinceLast the request's own `from` is ignored.
    range.from = sinceLastStart(context.extrasFile);
    if (!range.from)
      return refused(prompter, std::string(msg::kPayNoLastExport));
    // lastPayExportEnd cannot be empty here, because sinceLastStart only returned a start after
    // reading the same end. Example: start day 21 with `to` day 20 is refused.
    if (*range.to < *range.from)
      return refused(prompter, msg::fillIn(msg::kPayNothingSince,
                                           {app::isoDateText(*lastPayExportEnd(context.extrasFile)),
                                            app::isoDateText(*range.from)}));
  }
  if (range.from && *range.to < *range.from)
    return refused(prompter, msg::fillIn(msg::kPayBadRange,
                                         {app::isoDateText(*range.to), app::isoDateText(*range.from)}));

  PositivePayWriter writer(*read.profile, context.account, range);
  // An account that never booked anything has no register yet: it has nothing to export.
  std::error_code ec;
  // A missing register skips the read and leaves the writer with no records; a register that
  // exists but does not read is a failure.
  if (fs::exists(context.registerFile, ec) &&
      !readRegisterFile(context.registerFile, [&](RegisterRecord &&record) { writer.add(record); }))
    return failed(prompter,
                  msg::fillIn(msg::kPayRegisterUnreadable, {context.registerFile.string()}));
  // The writer is moved from, so it cannot be used after finish.
  PayExport exported = std::move(writer).finish();
  if (!exported.error.empty())
    return refused(prompter, exported.error);

  PayRunResult result;
  result.file = targetFile(request, context, *read.profile, prompter);
  if (result.file.empty())
    return ended(PayRunOutcome::Cancelled);
  // The whole text is written in one call; a failure leaves the last-export keys untouched.
  if (std::string error; !io::rewriteFile(result.file, exported.text, &error))
    return failed(prompter, msg::fillIn(msg::kPayNotWritten, {result.file.string(), error}));
  result.outcome = PayRunOutcome::Written;
  result.range = range;
  result.issued = exported.issued;
  result.voided = exported.voided;
  result.undated = std::move(exported.undated);
  result.unnumbered = exported.unnumbered;
  std::string error;
  // The end is remembered only once the file is written; if saving it fails the user is told, but
  // the outcome stays Written.
  result.remembered = rememberExport(context, *range.to, &error);
  if (!result.remembered)
    tell(prompter, msg::fillIn(msg::kPayNotRemembered, {error}), app::MsgIcon::Exclamation);
  return result;
}

std::string lastPayExportNote(const std::filesystem::path &extrasFile) {
  const auto last = lastPayExportEnd(extrasFile);
  const auto start = sinceLastStart(extrasFile);
  // Both come from the same key, so either is empty only when no readable end is stored.
  if (!last || !start)
    return std::string(msg::kPayNoExportYet);
  return msg::fillIn(msg::kPayLastCovered, {app::isoDateText(*last), app::isoDateText(*start)});
}

std::string payLeftOutNote(const PayRunResult &result) {
  std::string note;
  if (!result.undated.empty()) {
    // The first few name the records; the count says how many there are in all.
    constexpr std::size_t kNamed = 10;
    std::string numbers;
    // Example: 13 undated records name the first 10, followed by ", ...", and the count says 13.
    for (std::size_t i = 0; i < result.undated.size() && i < kNamed; ++i)
      numbers += (i == 0 ? "" : ", ") + result.undated[i];
    if (result.undated.size() > kNamed)
      numbers += ", ...";
    note = msg::fillIn(msg::kPayUndated, {std::to_string(result.undated.size()), numbers});
  }
  if (result.unnumbered > 0)
    note += (note.empty() ? "" : "\r\n\r\n") +
            msg::fillIn(msg::kPayUnnumbered, {std::to_string(result.unnumbered)});
  return note;
}

std::string payRunSummary(const PayRunResult &result) {
  std::string text =
      msg::fillIn(msg::kPayWritten, {std::to_string(result.issued), std::to_string(result.voided),
                                     result.file.string()});
  if (const auto note = payLeftOutNote(result); !note.empty())
    text += "\r\n\r\n" + note;
  return text;
}

} // namespace qm::reg
