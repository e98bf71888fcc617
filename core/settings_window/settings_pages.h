#pragma once
// The pages of the settings window, the tree that chooses them, the banner above them and
// the status-bar help texts of its controls.
#include <optional>
#include <string>
#include <string_view>

namespace qm::settings_window {

struct SettingsPage {
  std::string_view key;  // the tree node's key
  std::string_view text; // the node's text (ends with a blank)
  int parent;            // the parent page's number, 0 for a top node
};

inline constexpr int kPageCount = 13;
// Page n is kSettingsPages[n - 1]; the node's place in the tree is its page number.
inline constexpr SettingsPage kSettingsPages[kPageCount] = {
    {"A", "General ", 0},     {"A1", "Options ", 1},  {"A4", "Locale ", 1},
    {"A5", "Program ", 1},    {"B", "View ", 0},      {"B1", "Lists ", 5},
    {"B2", "Register ", 5},   {"B3", "Personal ", 5}, {"C", "Advanced ", 0},
    {"C1", "Security ", 9},   {"C0", "QMP ", 9},      {"D", "Printer ", 0},
    {"D1", "Solutions ", 12},
};

inline constexpr int kSecurityPage = 10;

// The banner's text for a page ("General - Account", "General - Options ").
std::string bannerText(int page);

// The help topic of a page.
inline int helpTopic(int page) {
  return 200 + page;
}

enum class StatusEvent { Pointer, Focus, Leave };

// The status-bar text of a control for an event, or nothing when the event leaves the
// status bar as it is. `documentWord` is "Check" or "Cheque"; `option` is the member of an
// option-button array under the pointer or the focus.
std::optional<std::string> statusText(std::string_view control, StatusEvent event,
                                      std::string_view documentWord, int option = -1);

} // namespace qm::settings_window
