#pragma once
// "Convert": the old files are copied to the names of account 1 (business) and account 2
// (personal) in the same folder and both accounts are listed in Accounts.dat. Nothing that
// exists is ever replaced; the old files stay where they are.
#include <filesystem>
#include <string>
#include <vector>

namespace qm::converter {

struct ConvertResult {
  bool converted = false;         // false: refused before anything was written
  std::vector<std::string> lines; // status lines, in the order added
  std::size_t selectedLine = 0;   // index into `lines` of the line to select
};

ConvertResult convertOldData(const std::filesystem::path &folder, const std::string &personalName,
                             const std::string &businessName);

// The Converter without its window: the status lines of the start (what was found), then
// those of "Convert" with the account names the window would have shown.
ConvertResult convertWithoutWindow(const std::filesystem::path &folder);

} // namespace qm::converter
