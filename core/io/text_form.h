#pragma once
// How a data file holds its text. The program writes Windows-1252, as it always has, so that
// older data folders and the Converter read its files; a file whose text holds a character
// the code page lacks is written whole as UTF-8 after a byte-order mark instead, so that
// nothing typed changes on its way to the disk. A reader takes a file that starts with the
// mark as UTF-8 and any other as Windows-1252.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::io {

enum class TextForm { Cp1252, Utf8 };

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The form the file's bytes are in.
TextForm textFormOf(std::string_view fileBytes);
// The form of the file on the disk, read from its first bytes; nothing when it is missing,
// unreadable or empty (a new file takes the form of what is written first).
std::optional<TextForm> textFormOfFile(const std::filesystem::path &path);
// The form a file that holds these lines must be written in.
TextForm textFormFor(const std::vector<std::string> &lines);

// The file's bytes after the byte-order mark, when it has one.
std::string_view withoutMark(std::string_view fileBytes);
// What a file of that form starts with.
std::string_view markOf(TextForm form);

// One line of a file in that form, without its line end, as UTF-8 text.
std::string decodeLine(std::string_view bytes, TextForm form);
// UTF-8 text as a line of a file in that form. A character Windows-1252 lacks becomes '?'
// in a Windows-1252 line; textFormFor says when that would happen.
std::string encodeLine(std::string_view text, TextForm form);

} // namespace qm::io
