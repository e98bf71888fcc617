#pragma once
// What the Converter finds in an old program folder before it converts anything.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::converter {

enum class OldKind { None, OneAccount, TwoAccount };

struct OldData {
  OldKind kind = OldKind::None;
  std::optional<std::string> personalName; // from the fifth line of Default.dat
  std::optional<std::string> businessName; // from the fifth line of BDefault.dat
  bool hasBusiness = false;                // the business name box is in use
  std::string statusLine;
};

// `DetectOldData`.
OldData detectOldData(const std::filesystem::path &folder);

// Started with a folder that holds any of Default1.dat to Default5.dat: converted already.
bool convertedAlready(const std::filesystem::path &folder);

// The status lines at start: nothing when Default.dat is there (then detectOldData runs),
// otherwise the three lines that say no old program was found in the folder.
std::vector<std::string> nothingDetectedLines(const std::filesystem::path &folder);

} // namespace qm::converter
