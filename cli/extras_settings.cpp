/*
 * Splits the extras-file keys out of a batch of settings assignments, saves them, and lists them
 * back. takeExtrasAssignments must run first: it checks each flag value, and each date indicator
 * value on a scratch indicator, then moves the accepted pairs into a separate list. saveExtras can
 * then apply them without checking again. It loads the current indicator from the extras file,
 * writes each flag through its own setter, and saves the indicator once. kFlagKeys is the one
 * table that taking, saving and listing all walk.
 */
#include "cli/extras_settings.h"

#include "core/app/account_extras.h"
#include "core/app/cheque_archive_files.h"
#include "core/layout/date_indicator.h"

#include <algorithm>
#include <string_view>

namespace qm::cli {

namespace {

// The extras settings the command line sets: these flags, each "1" (on) or "0" (off) and
// written by its feature's own rule, and the date format indicator's keys (date.indicator...).
struct FlagKey {
  std::string_view key;
  bool (*set)(const std::filesystem::path &extrasFile, bool on, std::string *error);
};
constexpr FlagKey kFlagKeys[] = {{app::kArchiveOnKey, app::setArchiveOn}};

const FlagKey *flagKey(std::string_view key) {
  const auto found = std::find_if(std::begin(kFlagKeys), std::end(kFlagKeys),
                                  [key](const FlagKey &flag) { return flag.key == key; });
  // A pointer into kFlagKeys or null; callers use it both as a membership test and to reach the
  // setter.
  return found == std::end(kFlagKeys) ? nullptr : found;
}

} // namespace

std::string takeExtrasAssignments(Assignments &assignments, Assignments &extras) {
  layout::DateIndicator tried; // each indicator value is checked before anything is written
  // The iterator is advanced by hand only on the skip branch; on the move branch erase returns the
  // next element, so no pair is visited twice or skipped.
  for (auto it = assignments.begin(); it != assignments.end();) {
    const auto &[key, value] = *it;
    if (flagKey(key)) {
      // On the first bad value it returns at once: pairs moved earlier stay in extras and the rest
      // stay in assignments.
      if (value != "1" && value != "0")
        return key + " takes 1 (on) or 0 (off), not '" + value + "'";
    } else if (layout::isIndicatorKey(key)) {
      if (const auto refusal = layout::assignIndicator(tried, key, value))
        return *refusal;
    } else {
      ++it;
      continue;
    }
    extras.push_back(std::move(*it));
    it = assignments.erase(it);
  }
  return {};
}

bool saveExtras(const app::AccountContext &account, const Assignments &extras, std::string *error) {
  const auto file = account.pathOf(account.files.extras);
  auto indicator = layout::loadDateIndicator(file);
  for (const auto &[key, value] : extras) {
    if (const auto *flag = flagKey(key)) {
      // A failing setter stops the loop before the indicator is saved, so the later flags and
      // every indicator key go unwritten.
      if (!flag->set(file, value == "1", error))
        return false;
    } else {
      (void)layout::assignIndicator(indicator, key, value); // checked when taken
    }
  }
  return layout::saveDateIndicator(file, indicator, error);
}

std::vector<std::string> extrasListing(const app::AccountContext &account) {
  const auto values = app::AccountExtras::read(account.pathOf(account.files.extras));
  std::vector<std::string> lines;
  for (const auto &flag : kFlagKeys)
    if (const auto value = values.value(flag.key))
      lines.push_back(std::string(flag.key) + "=" + *value);
  for (auto &line : layout::indicatorListing(values))
    lines.push_back(std::move(line));
  return lines;
}

} // namespace qm::cli
