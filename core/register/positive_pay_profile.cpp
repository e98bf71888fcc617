/*
 * Reads positive-pay profiles, written as key=value lines, into PayProfile, and finds them by
 * name. parsePayProfile passes each line to take, which checks one key, then cross-checks column,
 * title and width counts once the whole text is read. loadPayProfile prefers a file named
 * <name>.profile in the profile folder and falls back to a shipped text of the same name.
 * payProfileNames lists the shipped names together with every usable file stem in that folder.
 */
#include "core/register/positive_pay_profile.h"

#include "core/app/plain_text.h"
#include "core/io/text_file.h"
#include "core/register/positive_pay_messages.h"
#include "core/security/registry_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>
#include <utility>

namespace qm::reg {
namespace fs = std::filesystem;

namespace {

struct ShippedProfile {
  std::string_view name;
  std::string_view text;
};
// The profiles available with no file on disk, looked up by exact name.
constexpr std::array<ShippedProfile, 2> kShipped = {{
    {"csv", msg::kCsvProfileText},
    {"fixed-width", msg::kFixedWidthProfileText},
}};

// Banks ask for columns of a few dozen characters at most; a width mistyped with a few
// zeros too many would otherwise write a file of gigabytes, every line filled to it.
constexpr int kMostColumnWidth = 999;

// Column words are matched exactly, case included.
constexpr std::array<std::pair<std::string_view, PayColumn>, 6> kColumnNames = {{
    {"account", PayColumn::Account},
    {"number", PayColumn::Number},
    {"amount", PayColumn::Amount},
    {"date", PayColumn::Date},
    {"payee", PayColumn::Payee},
    {"action", PayColumn::Action},
}};

// Separators a profile names by a word, since a blank or a tab is hard to see after "=".
const std::map<std::string, std::string, std::less<>> kSeparatorWords = {
    {"comma", ","}, {"semicolon", ";"}, {"tab", "\t"}, {"pipe", "|"}, {"none", ""}};

// Splits at every comma and trims each item: "a,,b" gives three items with an empty middle, and
// empty text gives one empty item. When no comma remains, the npos length makes substr run to the
// end.
std::vector<std::string> commaList(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    items.push_back(app::trimBlanks(text.substr(start, comma - start)));
    if (comma == std::string_view::npos)
      return items;
    start = comma + 1;
  }
}

// Only checks that each token is present somewhere: "YYYY" also satisfies YY, and order and
// repeats are not checked.
bool hasDateFields(std::string_view form) {
  const auto has = [form](std::string_view token) {
    return form.find(token) != std::string_view::npos;
  };
  return has("MM") && has("DD") && has("YY");
}

// Reads one key's value into the profile; a message when the value does not do.
std::optional<std::string> take(PayProfile &profile, std::string_view key, std::string_view value,
                                bool &separatorSet) {
  // An empty value is refused before the key is looked at, so an unknown key with no value reports
  // the missing value.
  if (value.empty())
    return msg::fillIn(msg::kProfileEmptyValue, {key});
  if (key == "columns") {
    // A repeated key replaces the earlier value rather than adding to it.
    profile.columns.clear();
    for (const auto &name : commaList(value)) {
      const auto found = std::find_if(kColumnNames.begin(), kColumnNames.end(),
                                      [&](const auto &known) { return known.first == name; });
      if (found == kColumnNames.end())
        return msg::fillIn(msg::kProfileUnknownColumn, {name});
      profile.columns.push_back(found->second);
    }
  } else if (key == "header") {
    // A header line switches on the title row the writer puts first.
    profile.titles = commaList(value);
  } else if (key == "widths") {
    profile.widths.clear();
    for (const auto &item : commaList(value)) {
      int width = 0;
      // The whole item must be digits that read as a number from 1 to kMostColumnWidth: "12x", "0"
      // and "1000" are refused.
      const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), width);
      if (error != std::errc() || end != item.data() + item.size() || width < 1 ||
          width > kMostColumnWidth)
        return msg::fillIn(msg::kProfileBadWidth, {item});
      profile.widths.push_back(width);
    }
  } else if (key == "separator") {
    const auto word = kSeparatorWords.find(value);
    // Any value that is not one of the words is used literally as the separator; "none" gives an
    // empty one and still counts as set.
    profile.separator = word == kSeparatorWords.end() ? std::string(value) : word->second;
    separatorSet = true;
  } else if (key == "date") {
    if (!hasDateFields(value))
      return std::string(msg::kProfileBadDate);
    profile.dateForm = value;
  } else if (key == "amount") {
    if (value != "decimal" && value != "implied")
      return std::string(msg::kProfileBadAmount);
    profile.amountForm =
        value == "decimal" ? PayAmountForm::Decimal : PayAmountForm::ImpliedDecimals;
  } else if (key == "issue") {
    profile.issueWord = value;
  } else if (key == "void") {
    profile.voidWord = value;
  } else if (key == "line-end") {
    if (value != "crlf" && value != "lf")
      return std::string(msg::kProfileBadLineEnd);
    // Values other than crlf and lf were refused just above.
    profile.lineEnd = value == "crlf" ? "\r\n" : "\n";
  } else {
    return std::string(msg::kProfileUnknownKey) + std::string(key) + "'";
  }
  return std::nullopt;
}

// Puts the "<source>, line <n>: " prefix in front of the message.
ProfileRead fault(std::string_view source, int line, const std::string &what) {
  return {std::nullopt, std::string(source) + ", line " + std::to_string(line) + ": " + what};
}

// Limiting names to ASCII letters, digits, '-' and '_' keeps dots and path separators out, so the
// file built from the name stays inside the profile folder.
bool usableName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

constexpr std::string_view kProfileExtension = ".profile";

} // namespace

// Line numbers count every line, blank and comment lines included, so messages match the file as a
// user sees it. The key ends at the first '=', so a value may contain more '='.
ProfileRead parsePayProfile(std::string_view text, std::string_view source) {
  PayProfile profile;
  bool separatorSet = false;
  int lineNumber = 0, columnsLine = 0, headerLine = 0, widthsLine = 0;
  for (const auto &rawLine : io::splitLines(text)) {
    ++lineNumber;
    const std::string line = app::trimBlanks(rawLine);
    if (line.empty() || line.front() == '#')
      continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos)
      return fault(source, lineNumber, std::string(msg::kProfileNoEquals));
    const std::string key = app::trimBlanks(line.substr(0, equals));
    if (auto problem = take(profile, key, app::trimBlanks(line.substr(equals + 1)), separatorSet))
      return fault(source, lineNumber, *problem);
    // The checks made once the whole file is read point at the line they are about.
    if (key == "columns")
      columnsLine = lineNumber;
    else if (key == "header")
      headerLine = lineNumber;
    else if (key == "widths")
      widthsLine = lineNumber;
  }
  // The column count, used by both count messages below.
  const auto count = std::to_string(profile.columns.size());
  // columnsLine stays 0 only when no columns= line was read at all.
  if (columnsLine == 0)
    return {std::nullopt, msg::fillIn(msg::kProfileMissingColumns, {source})};
  if (profile.columns.empty())
    return fault(source, columnsLine, std::string(msg::kProfileNoColumns));
  if (profile.titles && profile.titles->size() != profile.columns.size())
    return fault(
        source, headerLine,
        msg::fillIn(msg::kProfileHeaderCount, {std::to_string(profile.titles->size()), count}));
  // A fixed-width profile needs exactly one width for each column, since put indexes widths by
  // column.
  if (profile.fixedWidth() && profile.widths.size() != profile.columns.size())
    return fault(
        source, widthsLine,
        msg::fillIn(msg::kProfileWidthCount, {std::to_string(profile.widths.size()), count}));
  // Fixed-width columns follow each other without a separator unless one is asked for.
  if (profile.fixedWidth() && !separatorSet)
    profile.separator.clear();
  return {std::move(profile), {}};
}

// The profile folder sits beside the registry file.
fs::path payProfileFolder(const std::optional<std::string> &xdgConfigHome,
                          const std::optional<std::string> &home) {
  return security::defaultRegistryFile(xdgConfigHome, home).parent_path() / "positive-pay";
}

std::vector<std::string> payProfileNames(const fs::path &folder) {
  // The set removes duplicates and sorts, so a user file named like a shipped profile is listed
  // once.
  std::set<std::string> names;
  for (const auto &shipped : kShipped)
    names.emplace(shipped.name);
  std::error_code ec;
  // A missing or unreadable folder ends the scan silently, leaving only the shipped names.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == kProfileExtension && usableName(it->path().stem().string()))
      names.insert(it->path().stem().string());
  return {names.begin(), names.end()};
}

// The name is checked before it is used in a path.
ProfileRead loadPayProfile(std::string_view name, const fs::path &folder) {
  if (!usableName(name))
    return {std::nullopt, msg::fillIn(msg::kProfileBadName, {name})};
  const fs::path file = folder / (std::string(name) + std::string(kProfileExtension));
  std::error_code ec;
  // If the existence check fails, the result is false and the lookup goes on to the shipped
  // profiles.
  if (fs::exists(file, ec)) {
    const auto bytes = io::readFileBytes(file);
    if (!bytes)
      return {std::nullopt, msg::fillIn(msg::kProfileUnreadable, {file.string()})};
    // The file path becomes the source named in parse messages.
    return parsePayProfile(*bytes, file.string());
  }
  for (const auto &shipped : kShipped)
    if (shipped.name == name)
      return parsePayProfile(shipped.text, msg::fillIn(msg::kShippedProfileSource, {name}));
  // Reached when neither a file nor a shipped profile has this name.
  return {std::nullopt, msg::fillIn(msg::kProfileNotFound, {name, file.string()})};
}

} // namespace qm::reg
