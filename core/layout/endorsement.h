#pragma once
// Endorsement stamps: the account's margins file, the margin and counter boxes with their
// limits, and the count of stamps done.
#include "core/app/locale.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qm::layout {

inline constexpr const char *kDefaultStampLeft = "0.40";
inline constexpr const char *kDefaultStampTop = "0.30";
inline constexpr int kMaximumStamps = 50;

struct StampMargins {
  std::string left = kDefaultStampLeft; // txtX, along the cheque on screen
  std::string top = kDefaultStampTop;   // txtY
};

// "E" and the account's layout file name: ELayout.dat, ELayout2.dat.
std::string stampMarginsFileName(const std::string &layoutFile);
// The margins as last left; the defaults when the file is missing.
StampMargins readStampMargins(const std::filesystem::path &file);
[[nodiscard]] bool writeStampMargins(const std::filesystem::path &file, const StampMargins &margins,
                                     std::string *error);

// A box as it is left: the text it then shows, and the message when the value was refused
// (the box then holds its default again).
struct LeftBox {
  std::string text;
  std::optional<std::string> refusal;
};
// The margins: -2 to 2 inches, shown with two decimals.
LeftBox leaveStampLeft(const std::string &typed, const app::Locale &locale);
LeftBox leaveStampTop(const std::string &typed, const app::Locale &locale);
// "To do": at most 50 at a time, at least 1.
LeftBox leaveStampCount(const std::string &typed);
// "&Endorse" is enabled exactly while "To do" is above 0.
bool endorseEnabled(const std::string &toDo);

// The window's title: " Endorse Checks -- Home".
std::string endorseTitle(const std::string &documentWord, const std::string &accountName);

} // namespace qm::layout
