/*
 * Turns the bytes of a list file into records of text fields. decodeListLines picks the text form
 * and splits the lines, listSeparator chooses ',' or ';' from the first line that holds anything,
 * and readListFields cuts each line with the readField scanner. readNumberedListBytes ties these
 * together and keeps line numbers and every field, while readListBytes and readListFile cut each
 * record to exactly four fields. The separator is chosen once for the whole file, so a later line
 * that uses the other separator reads as a single field.
 */
#include "core/payees/list_file.h"

#include "core/io/text_file.h"
#include "core/io/text_form.h"

#include <algorithm>

namespace qm::payees {
namespace {

// Every record carries at least this many fields, the four that a payee line holds.
constexpr std::size_t kListFields = 4;

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Every multi-byte sequence well formed: a lead byte with the right number of
// continuation bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // The first continuation byte is narrowed for E0 (A0-BF, no overlong form), ED (80-9F, no
      // surrogate), F0 (90-BF, no overlong form) and F4 (80-8F, nothing past U+10FFFF).
      low = lead == 0xE0 ? 0xA0 : 0x80;
      high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      low = lead == 0xF0 ? 0x90 : 0x80;
      high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
      // C0, C1, F5-FF and a stray continuation byte 80-BF cannot start a sequence.
      return false;
    }
    // A sequence cut off by the end of the bytes fails the whole check.
    if (i + length > bytes.size())
      return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
        return false;
    }
    i += length;
  }
  return true;
}

// One field from `pos`, leaving `pos` after its separator (or at the end of the line).
std::string readField(std::string_view line, std::size_t &pos, char separator) {
  while (pos < line.size() && isBlank(line[pos]))
    ++pos;
  std::string field;
  if (pos < line.size() && line[pos] == '"') {
    // A quote that is never closed takes the rest of the line into the field.
    ++pos;
    while (pos < line.size()) {
      if (line[pos] != '"') {
        field += line[pos++];
      } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
        field += "''";
        pos += 2;
      } else {
        ++pos; // the closing quote
        break;
      }
    }
    // Whatever follows the closing quote up to the separator is not part of the field.
    const std::size_t next = line.find(separator, pos);
    pos = next == std::string_view::npos ? line.size() : next + 1;
    return field;
  }
  const std::size_t next = line.find(separator, pos);
  const std::size_t end = next == std::string_view::npos ? line.size() : next;
  field.assign(line.substr(pos, end - pos));
  // Leading blanks were skipped above and trailing ones go here, so " a , b" reads as "a" and "b".
  while (!field.empty() && isBlank(field.back()))
    field.pop_back();
  pos = next == std::string_view::npos ? line.size() : next + 1;
  return field;
}

} // namespace

std::vector<std::string> decodeListLines(std::string_view bytes) {
  // A file with a byte order mark, or one that is not UTF-8, reads as the data files do.
  if (io::textFormOf(bytes) == io::TextForm::Utf8 || !isValidUtf8(bytes))
    return io::decodeTextLines(bytes);
  return io::splitLines(bytes);
}

char listSeparator(const std::vector<std::string> &lines) {
  for (const auto &line : lines) {
    // Blank lines do not decide the separator; an all-blank file falls through to ','.
    if (line.find_first_not_of(" \t") == std::string::npos)
      continue;
    std::size_t commas = 0, semicolons = 0;
    bool quoted = false;
    // Separators between quotes do not count, so "Smith; Jones",10,x has two commas and no
    // semicolon and gives ','.
    for (char c : line) {
      if (c == '"')
        quoted = !quoted;
      else if (!quoted && c == ',')
        ++commas;
      else if (!quoted && c == ';')
        ++semicolons;
    }
    // A tie with at least one semicolon goes to ';': "a;b,c" has one of each and reads with ';'.
    return semicolons > 0 && semicolons >= commas ? ';' : ',';
  }
  return ',';
}

std::vector<std::string> readListFields(std::string_view line, char separator, std::size_t count) {
  std::vector<std::string> fields;
  fields.reserve(count);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count; ++i)
    fields.push_back(pos < line.size() ? readField(line, pos, separator) : std::string());
  return fields;
}

std::vector<NumberedRecord> readNumberedListBytes(std::string_view bytes) {
  auto lines = decodeListLines(bytes);
  const char separator = listSeparator(lines);
  std::vector<NumberedRecord> records;
  records.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto &line = lines[i];
    if (line.find_first_not_of(" \t") == std::string::npos)
      continue;
    // The count covers the whole line, quoted separators included, so it can exceed the fields
    // really there, and fields past the line's end come back empty; "1,2,3,4,5,6" gives six
    // fields.
    const auto separators =
        static_cast<std::size_t>(std::count(line.begin(), line.end(), separator));
    auto fields = readListFields(line, separator, std::max(kListFields, separators + 1));
    // Line numbers start at 1 and count the blank lines skipped above.
    records.push_back({i + 1, std::move(line), std::move(fields)});
  }
  return records;
}

std::vector<std::vector<std::string>> readListBytes(std::string_view bytes) {
  std::vector<std::vector<std::string>> records;
  for (auto &record : readNumberedListBytes(bytes)) {
    // Fields past the fourth are dropped, such as the address columns that a payee backup carries.
    record.fields.resize(kListFields);
    records.push_back(std::move(record.fields));
  }
  return records;
}

std::optional<std::vector<std::vector<std::string>>>
readListFile(const std::filesystem::path &path) {
  const auto bytes = io::readFileBytes(path);
  // An unreadable file gives nothing, not an empty list.
  if (!bytes)
    return std::nullopt;
  return readListBytes(*bytes);
}

} // namespace qm::payees
