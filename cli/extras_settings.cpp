#include "cli/extras_settings.h"

#include "core/app/account_extras.h"
#include "core/app/cheque_archive_files.h"

#include <algorithm>
#include <string_view>

namespace qm::cli {

namespace {

// The extras settings the command line sets; each takes "1" (on) or "0" (off), and is
// written by its feature's own rule.
struct FlagKey {
  std::string_view key;
  bool (*set)(const std::filesystem::path &extrasFile, bool on, std::string *error);
};
constexpr FlagKey kFlagKeys[] = {{app::kArchiveOnKey, app::setArchiveOn}};

const FlagKey *flagKey(std::string_view key) {
  const auto found = std::find_if(std::begin(kFlagKeys), std::end(kFlagKeys),
                                  [key](const FlagKey &flag) { return flag.key == key; });
  return found == std::end(kFlagKeys) ? nullptr : found;
}

} // namespace

std::string takeExtrasAssignments(Assignments &assignments, Assignments &extras) {
  for (auto it = assignments.begin(); it != assignments.end();) {
    if (!flagKey(it->first)) {
      ++it;
      continue;
    }
    if (it->second != "1" && it->second != "0")
      return it->first + " takes 1 (on) or 0 (off), not '" + it->second + "'";
    extras.push_back(std::move(*it));
    it = assignments.erase(it);
  }
  return {};
}

bool saveExtras(const app::AccountContext &account, const Assignments &extras, std::string *error) {
  const auto file = account.pathOf(account.files.extras);
  for (const auto &[key, value] : extras)
    if (!flagKey(key)->set(file, value == "1", error))
      return false;
  return true;
}

std::vector<std::string> extrasListing(const app::AccountContext &account) {
  const auto values = app::AccountExtras::read(account.pathOf(account.files.extras));
  std::vector<std::string> lines;
  for (const auto &flag : kFlagKeys)
    if (const auto value = values.value(flag.key))
      lines.push_back(std::string(flag.key) + "=" + *value);
  return lines;
}

} // namespace qm::cli
