#pragma once
// Reading a capture into the cheque table: cleaning, tagging, grouping, and the check that
// every payee line can be split. One function from capture text to table or refusal, so
// that every rule is tested without files; readCapture adds the files around it.
#include "core/app/prompter.h"
#include "core/qmp/cheque_grouping.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::qmp {

enum class ExtractionOutcome {
  Ok,
  DateLinesInARow,      // "Invalid memo format detected --> Date format."
  NoChequeFound,        // the capture does not start with a date line, or holds none
  IncompleteCheques,    // the lines do not fall into whole cheques
  IncorrectCheckFormat, // a payee line without the asterisks before its amount
  WorkingFileMissing,   // fileport.tmz could not be written or read back
  NotText,              // a PDF or PostScript job: the queue is not text-only
};

struct Extraction {
  ExtractionOutcome outcome = ExtractionOutcome::Ok;
  ChequeTable table;                     // empty unless the outcome is Ok
  std::vector<std::string> cleanedLines; // what fileport.tmp holds
  std::vector<std::string> taggedLines;  // what fileport.tmz holds

  bool ok() const { return outcome == ExtractionOutcome::Ok; }
  // More than 99 cheques were captured; only the first 99 are in the table.
  bool truncated() const { return table.groupsRead > kMaxCheques; }
};

// The capture's bytes as UTF-8 text: UTF-8 when they are (with or without a byte-order
// mark), else Windows-1252, the code page the text-only driver writes. Nothing for a PDF or
// PostScript job, which a queue with a real driver leaves.
std::optional<std::string> captureText(std::string_view bytes);

// `captureText` is the capture as UTF-8 text; lines end with CR LF, LF or CR.
Extraction extractCheques(std::string_view captureText, std::string_view dateSeparator);

// The box that tells the user why nothing will be printed (outcome not Ok). `documentWord`
// is "Check" or "Cheque" as the account's currency settings make it.
app::MessageRequest outcomeMessage(ExtractionOutcome outcome, std::string_view documentWord);

// The notice shown when more than 99 cheques were captured.
app::MessageRequest truncationNotice(std::string_view documentWord);

} // namespace qm::qmp
