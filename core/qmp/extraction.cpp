/*
 * Reads a capture from raw bytes to the cheque table or a refusal. captureText turns the bytes
 * into UTF-8 text, or refuses a PDF or PostScript job. extractCheques splits that text into lines,
 * then cleans, tags and groups them, and checks that every stored payee line can be split. It
 * stops at the first stage that fails and records why. It keeps the cleaned and tagged lines even
 * on failure. outcomeMessage and truncationNotice build the boxes shown to the user for those
 * results.
 */
#include "core/qmp/extraction.h"

#include "core/app/ascii_case.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/io/cp1252.h"
#include "core/io/text_file.h"
#include "core/qmp/capture_cleaning.h"
#include "core/qmp/cheque_tagging.h"
#include "core/qmp/messages.h"
#include "core/qmp/payee_line.h"

#include <algorithm>
#include <cctype>

namespace qm::qmp {
namespace {

app::MessageRequest qmpError(std::string text, std::string_view closing) {
  // The box reads as the reason, a line break, then the closing sentence.
  text += app::msg::kCrLf;
  text += closing;
  return {std::move(text), std::string(msg::kErrorTitle), app::MsgIcon::Exclamation,
          app::MsgButtons::Ok, 0};
}

} // namespace

std::optional<std::string> captureText(std::string_view bytes) {
  // These leading bytes mark the PDF and PostScript jobs named in the header, which are refused
  // before any decoding.
  if (bytes.starts_with("%PDF") || bytes.starts_with("%!") || bytes.starts_with("\x04%!"))
    return std::nullopt;
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.starts_with(kBom))
    return io::wellFormedUtf8(bytes.substr(kBom.size()));
  // Windows-1252 text with accents is almost never well-formed UTF-8, so a capture that is
  // was written as UTF-8.
  if (io::wellFormedUtf8(bytes) == bytes)
    return std::string(bytes);
  // Bytes that are not well-formed UTF-8 are read as Windows-1252.
  return io::cp1252ToUtf8(bytes);
}

Extraction extractCheques(std::string_view captureText, std::string_view dateSeparator) {
  Extraction result;
  // The cleaned lines are stored before any check, so they are available whatever the outcome.
  auto cleaned = cleanCapture(io::splitLines(captureText), dateSeparator);
  result.cleanedLines = std::move(cleaned.lines);
  // Adjacent date lines are checked before the start, so a capture with both faults reports
  // DateLinesInARow.
  if (cleaned.dateLinesInARow) {
    result.outcome = ExtractionOutcome::DateLinesInARow;
    return result;
  }
  if (!cleaned.startsWithDate) {
    result.outcome = ExtractionOutcome::NoChequeFound;
    return result;
  }
  result.taggedLines = tagCheques(result.cleanedLines);
  auto table = readData(result.taggedLines);
  if (!table) {
    result.outcome = ExtractionOutcome::IncompleteCheques;
    return result;
  }
  // A capture made with the wrong cheque style is refused whole rather than printed up to
  // the first cheque that cannot be read.
  const bool splittable = std::ranges::all_of(table->cheques, [](const auto &cheque) {
    // Only the stored cheques, at most 99, are checked; groups past the 99th are never split.
    return splitPayeeLine(cheque.payeeLine) != std::nullopt;
  });
  if (!splittable) {
    result.outcome = ExtractionOutcome::IncorrectCheckFormat;
    return result;
  }
  // The table is moved in only here, so it stays empty on every refusal.
  result.table = std::move(*table);
  return result;
}

app::MessageRequest outcomeMessage(ExtractionOutcome outcome, std::string_view documentWord) {
  // The word is lowered to sit inside a sentence, so "Cheque" gives "No cheque found in the
  // capture: ...".
  const std::string word = app::lowerAscii(documentWord);
  switch (outcome) {
  case ExtractionOutcome::DateLinesInARow:
    return qmpError(std::string(msg::kDateFormatInvalid), msg::kPrintingTerminated);
  case ExtractionOutcome::NoChequeFound:
    return qmpError(std::string(msg::kNoChequePrefix) + word + std::string(msg::kNoChequeSuffix),
                    msg::kPrintingTerminated);
  case ExtractionOutcome::IncompleteCheques:
    return qmpError(std::string(msg::kIncompletePrefix) + word +
                        std::string(msg::kIncompleteSuffix),
                    msg::kPrintingTerminated);
  case ExtractionOutcome::NotText:
    return qmpError(std::string(msg::kNotText), msg::kPrintingTerminated);
  case ExtractionOutcome::WorkingFileMissing:
    return qmpError(std::string(msg::kTmzNotFound), msg::kPrintingAborted);
  // This outcome goes through the error report with a procedure name, its three sentences joined
  // by CR LF, unlike the plain boxes above.
  case ExtractionOutcome::IncorrectCheckFormat: {
    std::string description(msg::kIncorrectFormat1);
    description += app::msg::kCrLf;
    description += msg::kIncorrectFormat2;
    description += app::msg::kCrLf;
    description += msg::kIncorrectFormat3;
    return app::errorReportRequest(description, msg::kReadDataProcedure);
  }
  case ExtractionOutcome::Ok:
    break;
  }
  // Ok has no message and yields a default-built request.
  return {};
}

app::MessageRequest truncationNotice(std::string_view documentWord) {
  // With "Check" this reads "More than 99 checks detected. Only the first 99 will be printed."
  return {std::string(msg::kMoreThanPrefix) + app::lowerAscii(documentWord) +
              std::string(msg::kMoreThanSuffix),
          std::string(msg::kNoticeTitle), app::MsgIcon::Information, app::MsgButtons::Ok, 0};
}

} // namespace qm::qmp
