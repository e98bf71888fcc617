/*
 * Writes and parses the quoted comma-separated lines of the data files. Every parser shares
 * readField, which reads one field and moves a cursor past its comma; readRecord and
 * readRecordViews read a fixed number of fields, and readRecordFields reads until the line ends.
 */
#include "core/io/record_io.h"

namespace qm::io {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Reads one field starting at `pos`; leaves `pos` after its comma (or at the end). A field
// is always a piece of the line, so it is handed back as a view of it.
std::string_view readField(std::string_view line, std::size_t &pos) {
  while (pos < line.size() && isBlank(line[pos]))
    ++pos;
  if (pos < line.size() && line[pos] == '"') {
    // Quotes are not escaped: the field ends at the next quote, or at the line end when there is
    // none, e.g. "ab gives ab.
    const std::size_t close = line.find('"', pos + 1);
    const std::size_t end = close == std::string_view::npos ? line.size() : close;
    const std::string_view field = line.substr(pos + 1, end - pos - 1);
    pos = end == line.size() ? end : end + 1;
    if (pos < line.size() && line[pos] == ',') { // the usual case, found without a search
      ++pos;
      return field;
    }
    const std::size_t comma = line.find(',', pos);
    pos = comma == std::string_view::npos ? line.size() : comma + 1;
    return field;
  }
  const std::size_t comma = line.find(',', pos);
  const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
  std::string_view field = line.substr(pos, end - pos);
  // Only an unquoted field loses trailing blanks; a quoted one keeps every character between its
  // quotes.
  while (!field.empty() && isBlank(field.back()))
    field.remove_suffix(1);
  pos = comma == std::string_view::npos ? line.size() : comma + 1;
  return field;
}

} // namespace

std::string writeRecord(const std::vector<std::string> &fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0)
      line += ',';
    line += '"';
    for (char c : fields[i]) {
      // Example: He said "hi" is written as "He said ''hi''".
      if (c == '"')
        line += "''";
      else if (c == '\r' || c == '\n')
        line += ' ';
      else
        line += c;
    }
    line += '"';
  }
  return line;
}

void readRecordViews(std::string_view line, std::span<std::string_view> fields) {
  std::size_t pos = 0;
  for (auto &field : fields)
    field = pos < line.size() ? readField(line, pos) : std::string_view();
}

std::vector<std::string> readRecord(std::string_view line, std::size_t count) {
  std::vector<std::string> fields;
  fields.reserve(count);
  std::size_t pos = 0;
  // Once the cursor reaches the line end, the remaining fields read empty.
  for (std::size_t i = 0; i < count; ++i)
    fields.emplace_back(pos < line.size() ? readField(line, pos) : std::string_view());
  return fields;
}

std::vector<std::string> readRecordFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    fields.emplace_back(readField(line, pos));
    // A trailing comma closes one more, empty field: a,b, gives three fields, the last one empty.
    if (pos == line.size() && !line.empty() && line.back() == ',')
      fields.emplace_back();
  }
  return fields;
}

} // namespace qm::io
