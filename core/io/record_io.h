#pragma once
// The quoted comma-separated records of the data files (register, payees, accounts, ...).
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::io {

// `"a","b","c"` without the line end. A double quote cannot be stored inside a quoted
// field, so one that reaches the writer becomes two apostrophes; a line break inside a
// field becomes a blank. Either would otherwise split the record and corrupt the file.
std::string writeRecord(const std::vector<std::string> &fields);

// Reads the line field by field: leading blanks skipped; a quoted field runs to the next
// quote and anything after it up to the comma is dropped; an unquoted field ends at a
// comma or the line end and loses its trailing blanks. Missing fields read empty, so a
// short or damaged line still gives `count` fields.
std::vector<std::string> readRecord(std::string_view line, std::size_t count);
// The same read into `fields` (as many as it holds), as views of `line`, for files read in
// bulk where each field is copied once to where it is kept.
void readRecordViews(std::string_view line, std::span<std::string_view> fields);

// Every field the line holds (an empty line holds none).
std::vector<std::string> readRecordFields(std::string_view line);

} // namespace qm::io
