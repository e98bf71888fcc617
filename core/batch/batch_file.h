#pragma once
// Batch lists: the .pbl files of the batch window and their comma-separated (.csv) form,
// line for line the payee editor file's format (mark, payee, memo, amount). A payee backup
// (.plb) has the same lines and loads as a list too.
#include "core/app/locale.h"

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

// The entries of a list file in file order, from a file of the program's own or one a
// spreadsheet saved (see payees/list_file.h); a mark that reads as the number 1 is marked.
// Nothing when the file cannot be read.
std::optional<std::vector<BatchEntry>> readBatchFile(const std::filesystem::path &path);
std::vector<BatchEntry> readBatchBytes(std::string_view bytes);

// The acceptance test of a list to load, the payee lists' own (payees/list_acceptance.h): its
// first field reads as a number not above 1 and its second is not a date (so a register
// backup is refused). False when the file cannot be read.
bool acceptsAsBatchFile(const std::filesystem::path &path, const app::Locale &locale);

// Whether a stored amount can go on a cheque as it stands: empty (a zero amount is the print
// flow's to refuse), or read by app::strictAmountCents once the currency mark is off.
bool amountReadable(std::string_view stored, std::string_view currencyMark,
                    const app::Locale &locale);

// The first amount of a list file that is not readable, as a message naming the file, its
// line and the text; nothing when every amount is readable or the file cannot be read.
std::optional<std::string> unreadableAmount(const std::filesystem::path &path,
                                            std::string_view currencyMark,
                                            const app::Locale &locale);

// The file's bytes: one quoted line per entry, "1" or "0" first, CR LF, in the data files' form.
std::string batchFileBytes(const std::vector<BatchEntry> &entries);
// Replaces the file whole (never half written). False, with `error` set, when it failed.
[[nodiscard]] bool writeBatchFile(const std::filesystem::path &path,
                                  const std::vector<BatchEntry> &entries,
                                  std::string *error = nullptr);

} // namespace qm::batch
