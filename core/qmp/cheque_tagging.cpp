#include "core/qmp/cheque_tagging.h"

#include "core/qmp/messages.h"

#include <string_view>

namespace qm::qmp {
namespace {

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The last line before the next date line is the memo, unless it holds asterisks and no
// decimal point: that is the amount in words with its fillers, and the cheque has none.
std::string memoOf(const std::string &line) {
  const bool isMemo = contains(line, ".") || !contains(line, "*");
  return (isMemo ? line : std::string()) + std::string(msg::kMemoTag);
}

// The payee line holds the amount after its asterisks. The date tag carries an asterisk
// of its own, so it is left out of the test: with "." as the date separator a date line
// would otherwise pass for a payee line and hide the real one that follows it.
bool holdsDotAndStar(std::string_view line) {
  if (const auto tag = line.find(msg::kDateTag); tag != std::string_view::npos)
    line = line.substr(0, tag);
  return contains(line, ".") && contains(line, "*");
}

} // namespace

std::vector<std::string> tagCheques(const std::vector<std::string> &cleanedLines) {
  std::vector<std::string> tagged;
  std::string previous;
  bool previousDotStar = false;
  int counter = 0;
  for (const auto &line : cleanedLines) {
    const bool isDate = contains(line, msg::kDateTag);
    if (isDate && !previous.empty()) {
      tagged.push_back(memoOf(previous));
      counter = 0;
    }
    if (counter == 1 && !isDate && !previousDotStar)
      tagged.push_back(line + std::string(msg::kPayeeTag));
    if (isDate && !previousDotStar)
      tagged.push_back(line);
    previous = line;
    previousDotStar = holdsDotAndStar(line);
    ++counter;
  }
  if (!previous.empty())
    tagged.push_back(memoOf(previous));
  return tagged;
}

} // namespace qm::qmp
