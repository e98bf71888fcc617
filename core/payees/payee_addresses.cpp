/*
 * Reads, keeps and writes the payee address file. parse decodes the bytes and guesses the
 * separator as the list reader does, then splits each line with its own stricter lineFields, which
 * reports an unclosed quote or text after a closing quote instead of passing over it. Any fault
 * returns no addresses, only a message naming the file and the line. The addresses live in a map
 * keyed by the trimmed payee name, case counting, and bytes writes it as comma CSV in the map's
 * sorted order. The free functions move addresses between that map and the editor's list entries
 * on load, save and restore.
 */
#include "core/payees/payee_addresses.h"

#include "core/app/ascii_case.h"
#include "core/app/plain_text.h"
#include "core/io/text_file.h"
#include "core/payees/list_file.h"
#include "core/payees/messages.h"

namespace qm::payees {
namespace {

// A payee name and the four address lines.
constexpr std::size_t kFileFields = 1 + kAddressLineCount;

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The fields of one line, quoted ones with their doubled quotes made single; empty when the
// line cannot be read, with `problem` saying why.
std::vector<std::string> lineFields(std::string_view line, char separator,
                                    std::string_view &problem) {
  // A readable line always yields at least one field, so an empty result means only that the line
  // failed.
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && isBlank(line[pos]))
      ++pos;
    std::string field;
    if (pos < line.size() && line[pos] == '"') {
      for (++pos;; ++pos) {
        if (pos >= line.size()) {
          problem = msg::kAddressOpenQuote;
          return {};
        }
        if (line[pos] != '"') {
          field += line[pos];
        } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
          // Unlike readListFields, a doubled quote here becomes a single quote.
          field += '"';
          ++pos;
        } else {
          break;
        }
      }
      // Steps over the closing quote; only blanks may stand between it and the separator.
      ++pos;
      while (pos < line.size() && isBlank(line[pos]))
        ++pos;
      if (pos < line.size() && line[pos] != separator) {
        problem = msg::kAddressAfterQuote;
        return {};
      }
    } else {
      // npos is clamped to the line's size, so the last field runs to the end of the line.
      const auto end = std::min(line.find(separator, pos), line.size());
      field = app::trimBlanks(line.substr(pos, end - pos));
      pos = end;
    }
    fields.push_back(std::move(field));
    if (pos >= line.size())
      return fields;
    // A trailing separator leaves pos at the end, and the next pass pushes one empty field:
    // "Acme," gives "Acme" and "".
    ++pos; // the separator
  }
}

std::string csvField(std::string_view text) {
  // A field is quoted when it holds ',', ';' or '"' or has a blank at either end; ';' is included
  // so the field stays whole if the file is read with ';' between fields. "Smith, J" is quoted and
  // "Acme" is not.
  const bool quote = text.find_first_of(",;\"") != std::string_view::npos ||
                     (!text.empty() && (isBlank(text.front()) || isBlank(text.back())));
  return quote ? app::quotedField(text) : std::string(text);
}

std::string failure(std::string_view fileName, std::size_t lineNumber, std::string_view problem) {
  return std::string(msg::kAddressFileHead) + std::string(fileName) +
         std::string(msg::kAddressFileLine) + std::to_string(lineNumber) + ": " +
         std::string(problem) + std::string(msg::kAddressFileTail);
}

} // namespace

PayeeAddresses::Read PayeeAddresses::read(const std::filesystem::path &file) {
  // When readFileBytes gives nothing, the Read is empty, with no addresses and no error.
  const auto bytes = io::readFileBytes(file);
  if (!bytes)
    return {};
  return parse(*bytes, file.filename().string());
}

PayeeAddresses::Read PayeeAddresses::parse(std::string_view bytes, std::string_view fileName) {
  const auto lines = decodeListLines(bytes);
  const char separator = listSeparator(lines);
  Read result;
  // The line on which each payee first appeared, for the duplicate message; names compare exactly,
  // case counting.
  std::map<std::string, std::size_t, std::less<>> lineOf;
  bool headerSeen = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Blank lines are skipped but still counted in the line numbers.
    if (lines[i].find_first_not_of(" \t") == std::string::npos)
      continue;
    const auto number = i + 1;
    std::string_view problem;
    auto fields = lineFields(lines[i], separator, problem);
    if (fields.empty())
      return {{}, failure(fileName, number, problem)};
    if (!headerSeen) {
      // The header is the first non-blank line and is judged by its first field alone, in any
      // letter case; its other fields are not checked.
      if (!app::equalIgnoringCase(fields[0], "Payee"))
        return {{}, failure(fileName, number, msg::kAddressNoHeader)};
      headerSeen = true;
      continue;
    }
    // More than five fields means more than four address lines.
    if (fields.size() > kFileFields)
      return {{}, failure(fileName, number, msg::kAddressTooManyLines)};
    // Pads a short record, such as a spreadsheet's with fewer columns, with empty address lines.
    fields.resize(kFileFields);
    const AddressLines address{fields[1], fields[2], fields[3], fields[4]};
    // A line with neither a payee nor an address is passed over.
    if (fields[0].empty()) {
      if (hasAddress(address))
        return {{}, failure(fileName, number, msg::kAddressNoPayee)};
      continue;
    }
    if (const auto seen = lineOf.find(fields[0]); seen != lineOf.end())
      return {{},
              failure(fileName, number,
                      std::string(msg::kAddressTwice) + std::to_string(seen->second))};
    // A payee whose address lines are all empty is recorded here for the duplicate check, but
    // set() stores nothing for it.
    lineOf.emplace(fields[0], number);
    result.addresses.set(fields[0], address);
  }
  return result;
}

const AddressLines *PayeeAddresses::find(std::string_view payee) const {
  // Trims the name as set() does, so " Acme " finds the address of "Acme".
  const auto found = byPayee_.find(app::trimBlanks(payee));
  return found == byPayee_.end() ? nullptr : &found->second;
}

void PayeeAddresses::set(std::string_view payee, const AddressLines &lines) {
  auto key = app::trimBlanks(payee);
  if (!hasAddress(lines)) {
    if (const auto found = byPayee_.find(key); found != byPayee_.end())
      byPayee_.erase(found);
    return;
  }
  // CR and LF become blanks, so each payee stays on one CSV line in bytes().
  AddressLines kept = lines;
  for (auto &line : kept)
    for (char &c : line)
      if (c == '\r' || c == '\n')
        c = ' ';
  byPayee_.insert_or_assign(std::move(key), std::move(kept));
}

std::string PayeeAddresses::bytes() const {
  // The output always starts with the header and CR LF, even with no payees; payees follow in the
  // map's byte-wise sorted order, always separated by commas.
  std::string text = std::string(kAddressHeader) + "\r\n";
  for (const auto &[payee, lines] : byPayee_) {
    text += csvField(payee);
    for (const auto &line : lines)
      text += ',' + csvField(line);
    text += "\r\n";
  }
  return text;
}

bool PayeeAddresses::write(const std::filesystem::path &file, std::string *error) const {
  // With no addresses and no readable file, nothing is written; with no addresses but an existing
  // file, the file is rewritten to the header line alone.
  if (empty() && !io::readFileBytes(file))
    return true;
  return io::rewriteFileIfChanged(file, bytes(), error);
}

void attachAddresses(PayeeEditorList &list, const PayeeAddresses &addresses) {
  for (auto &entry : list.entries) {
    const auto *found = addresses.find(entry.payee);
    // An entry whose payee has no address is cleared, not left as it was.
    entry.address = found ? *found : AddressLines{};
  }
}

PayeeAddresses addressesOf(const PayeeEditorList &list) {
  PayeeAddresses addresses;
  for (const auto &entry : list.entries)
    if (!addresses.find(entry.payee))
      addresses.set(entry.payee, entry.address);
  return addresses;
}

std::vector<AddressLines> listedAddresses(std::string_view listBytes) {
  std::vector<AddressLines> listed;
  for (const auto &record : readNumberedListBytes(listBytes)) {
    AddressLines lines;
    // Columns five to eight of the record, where present, become the address lines; any columns
    // after them are ignored.
    for (std::size_t i = 0; i < kAddressLineCount && 4 + i < record.fields.size(); ++i)
      lines[i] = record.fields[4 + i];
    listed.push_back(std::move(lines));
  }
  return listed;
}

void takeListedAddresses(PayeeEditorList &list, const PayeeAddresses &kept,
                         const std::vector<AddressLines> &listed) {
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    auto &entry = list.entries[i];
    // Entries and records are paired by position alone, and a listed address with text wins over
    // the kept one.
    if (i < listed.size() && hasAddress(listed[i]))
      entry.address = listed[i];
    else if (const auto *found = kept.find(entry.payee))
      entry.address = *found;
    else
      entry.address = {};
  }
}

bool loadAddresses(PayeeEditorList &list, const std::filesystem::path &file, std::string &error) {
  auto read = PayeeAddresses::read(file);
  error = std::move(read.error);
  // After a read error read.addresses is empty, so every entry's address is cleared.
  attachAddresses(list, read.addresses);
  return error.empty();
}

bool saveAddresses(const PayeeEditorList &list, const std::filesystem::path &file,
                   std::string &error) {
  // The file is read first, so a file that fails to parse is left untouched; a missing file gives
  // no error and is written.
  if (error = PayeeAddresses::read(file).error; !error.empty())
    return false;
  return addressesOf(list).write(file, &error);
}

} // namespace qm::payees
