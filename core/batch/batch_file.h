#pragma once
// Batch lists: the .pbl files of the batch window and their comma-separated (.csv) form,
// line for line the payee editor file's format (mark, payee, memo, amount). A payee backup
// (.plb) has the same lines and loads as a list too.
#include "core/app/locale.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::batch {

struct BatchEntry {
  bool marked = false;
  std::string payee;
  std::string memo;
  std::string amount; // as stored: "$ 250.00", or a plain amount in a file made by hand
  bool operator==(const BatchEntry &) const = default;
};

// How a list's amounts are read: the account's currency mark is left out wherever it stands,
// and the rest is read with the locale's separators.
struct AmountReading {
  std::string currencyMark = "$";
  app::Locale locale = app::Locale::enUS();
};

// A list's amount as stored or typed ("$ 1,250.00", "250") in cents, read strictly
// (app::strictAmountCents): nothing when it is no amount, has group marks out of place or a
// second decimal mark, or is empty. Every amount of a list, from a file or typed into the
// window, is read here.
std::optional<std::int64_t> batchAmountCents(std::string_view amount, const AmountReading &reading);

// Why a line of a list file is not taken into the list: it would be read as something other
// than what its writer meant, and a cheque printed from a guess is worse than none.
enum class UnreadReason {
  OpenQuote,   // a quote is never closed: the fields after it run together
  ExtraFields, // more than four fields: an unquoted "1,200.50" would read as 1
  BadMark,     // a mark other than 1, 0 or nothing
  NotAnAmount, // an amount that does not read as one (an empty amount is none, not bad)
};
struct UnreadLine {
  std::size_t lineNumber = 0; // from 1, blank lines counted
  UnreadReason reason = UnreadReason::OpenQuote;
  std::string amount; // as the line holds it, when it is not an amount
  bool operator==(const UnreadLine &) const = default;
};

struct BatchRead {
  std::vector<BatchEntry> entries; // the lines that were read, in file order
  std::vector<UnreadLine> unread;
};

// The entries of a list file in file order, from a file of the program's own or one a
// spreadsheet saved (see payees/list_file.h); a mark that reads as the number 1 is marked.
// Nothing when the file cannot be read.
std::optional<BatchRead> readBatchFile(const std::filesystem::path &path,
                                       const AmountReading &reading);
BatchRead readBatchBytes(std::string_view bytes, const AmountReading &reading);

// What the person is told of the lines left out of `file`: one line each with its number and
// why, the first `shownAtMost` of them, then how many more.
std::string unreadLinesText(const std::string &file, const std::vector<UnreadLine> &unread,
                            std::size_t shownAtMost);

// The acceptance test of a list to load, the payee lists' own (payees/list_acceptance.h): its
// first field reads as a number not above 1 and its second is not a date (so a register
// backup is refused). False when the file cannot be read.
bool acceptsAsBatchFile(const std::filesystem::path &path, const app::Locale &locale);

// Whether a stored amount can go on a cheque as it stands: empty (a zero amount is the print
// flow's to refuse), or read by batchAmountCents.
bool amountReadable(std::string_view stored, const AmountReading &reading);

// The file's bytes: one quoted line per entry, "1" or "0" first, CR LF, in the data files' form.
std::string batchFileBytes(const std::vector<BatchEntry> &entries);
// Replaces the file whole (never half written). False, with `error` set, when it failed.
[[nodiscard]] bool writeBatchFile(const std::filesystem::path &path,
                                  const std::vector<BatchEntry> &entries,
                                  std::string *error = nullptr);

} // namespace qm::batch
