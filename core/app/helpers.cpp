/*
 * Small helpers of the application shell: a file check and a copy that report failure as false,
 * and text filters for numeric boxes. Each function stands alone and keeps no state between calls.
 */
#include "core/app/helpers.h"

#include <fstream>
#include <system_error>

namespace qm::app {
namespace fs = std::filesystem;

bool fileExists(const fs::path &path) {
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec))
    return false;
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

bool copyDataFile(const fs::path &source, const fs::path &target, bool failIfExists) {
  std::error_code ec;
  if (!fs::is_regular_file(source, ec))
    return false;
  const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  return fs::copy_file(source, target, options, ec) && !ec;
}

// Each mark is searched for only as itself: into "1.5" a second "." is swallowed, while "," still
// passes.
int numericKey(int key, std::string_view text, bool allowMinus) {
  if (key == 8 || (key >= '0' && key <= '9'))
    return key;
  if (key == ',' || key == '.')
    return !text.empty() && text.find(static_cast<char>(key)) == std::string_view::npos ? key : 0;
  if (key == '-')
    return allowMinus && text.find('-') == std::string_view::npos ? key : 0;
  return 0;
}

std::string dropInnerMinus(std::string_view text) {
  std::string out(text);
  // The search starts at index 1, so a lone leading minus as in "-12" is kept; in "-1-2" it finds
  // index 2 and erase then drops both.
  if (out.find('-', 1) == std::string::npos)
    return out;
  std::erase(out, '-');
  return out;
}

std::string beforeNul(std::string_view text) {
  const auto nul = text.find('\0');
  // "ab\0cd" gives "ab"; "abc" gives "", not "abc".
  return nul == std::string_view::npos ? std::string() : std::string(text.substr(0, nul));
}

std::string leadingZeros(std::string_view text) {
  if (text.size() < 2)
    return {};
  const auto end = text.find_first_not_of('0');
  // All zeros keep the whole text ("000" -> "000"); a text not starting with "0" gives "" ("12" ->
  // "").
  return std::string(text.substr(0, end == std::string_view::npos ? text.size() : end));
}

std::string trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(" \t");
  // last is found whenever first is, so the length is at least one: "  ab " -> "ab".
  return std::string(text.substr(first, last - first + 1));
}

} // namespace qm::app
