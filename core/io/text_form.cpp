/*
 * Decides and applies a data file's text form: bytes that start with kUtf8Mark are UTF-8, any
 * others Windows-1252. Readers take the form from the bytes, strip the mark and decode each line.
 * Writers pick one form for all the lines with textFormFor, write markOf(form) first and encode
 * every line in that form.
 */
#include "core/io/text_form.h"

#include "core/io/cp1252.h"

#include <algorithm>
#include <fstream>

namespace qm::io {

TextForm textFormOf(std::string_view fileBytes) {
  return fileBytes.starts_with(kUtf8Mark) ? TextForm::Utf8 : TextForm::Cp1252;
}

// A missing file leaves the stream failed with gcount 0, so it reads as nothing, just like an
// empty file. A file shorter than the mark cannot start with it and reads as Windows-1252.
std::optional<TextForm> textFormOfFile(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  char head[kUtf8Mark.size()];
  in.read(head, sizeof head);
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got == 0)
    return std::nullopt;
  return textFormOf(std::string_view(head, got));
}

TextForm textFormFor(const std::vector<std::string> &lines) {
  const bool fits =
      std::all_of(lines.begin(), lines.end(), [](const auto &line) { return fitsCp1252(line); });
  // A Windows-1252 file that began with the bytes of the mark would read as UTF-8.
  const bool startsLikeTheMark =
      !lines.empty() && utf8ToCp1252(lines.front()).starts_with(kUtf8Mark);
  return fits && !startsLikeTheMark ? TextForm::Cp1252 : TextForm::Utf8;
}

std::string_view withoutMark(std::string_view fileBytes) {
  if (fileBytes.starts_with(kUtf8Mark))
    fileBytes.remove_prefix(kUtf8Mark.size());
  return fileBytes;
}

std::string_view markOf(TextForm form) {
  return form == TextForm::Utf8 ? kUtf8Mark : std::string_view();
}

std::string decodeLine(std::string_view bytes, TextForm form) {
  return form == TextForm::Utf8 ? wellFormedUtf8(bytes) : cp1252ToUtf8(bytes);
}

std::string encodeLine(std::string_view text, TextForm form) {
  return form == TextForm::Utf8 ? wellFormedUtf8(text) : utf8ToCp1252(text);
}

} // namespace qm::io
