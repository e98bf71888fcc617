#pragma once
// The list files a person may bring from elsewhere: payee files, batch lists, payee backups
// and the comma-separated files a spreadsheet saves. The program writes them as it writes
// every data file (Windows-1252, or UTF-8 after a byte order mark when the text needs it)
// with CR LF and commas between quoted fields; a spreadsheet may save UTF-8 (with or without
// a byte order mark) and put ";" between the fields. Both are read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::payees {

// The file's text as UTF-8 lines: a byte order mark is dropped and the rest taken as
// UTF-8; a file without one is UTF-8 when every byte of it forms valid UTF-8, else it is
// Windows-1252 (a Windows-1252 letter is almost never followed by the bytes UTF-8 needs).
std::vector<std::string> decodeListLines(std::string_view bytes);

// The separator of a list: ";" when the first line that holds anything has at least as
// many ";" as "," outside its quoted fields (and at least one), else ",".
char listSeparator(const std::vector<std::string> &lines);

// Reads one line into `count` fields, the records' own way (see io::readRecord), with
// `separator` between fields. Inside a quoted field a doubled quote ("") is a spreadsheet's
// quote; no field may hold one, so it becomes two apostrophes ('').
std::vector<std::string> readListFields(std::string_view line, char separator, std::size_t count);

// A record of a list with where it stands in the file: its line number (from 1, blank lines
// counted) and every field the line holds, at least four; a field past the fourth is what a
// spreadsheet writes for an unquoted "1,200.50" or a trailing empty column.
struct NumberedRecord {
  std::size_t lineNumber = 0;
  std::string line;
  std::vector<std::string> fields;
};
std::vector<NumberedRecord> readNumberedListBytes(std::string_view bytes);

// The records of a list file, four fields each, blank lines passed over; nothing when the
// file cannot be read.
std::optional<std::vector<std::vector<std::string>>>
readListFile(const std::filesystem::path &path);

// The same from the file's bytes.
std::vector<std::vector<std::string>> readListBytes(std::string_view bytes);

} // namespace qm::payees
