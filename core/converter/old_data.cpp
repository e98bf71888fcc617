/*
 * Inspects an old program folder: which of Default.dat and bDefault.dat exist in any case, the
 * account name each holds, whether a converted install is already there, and the status lines to
 * show.
 */
#include "core/converter/old_data.h"

#include "core/converter/folder_files.h"
#include "core/converter/messages.h"
#include "core/io/text_file.h"
#include "core/settings/settings_file.h"

namespace qm::converter {
namespace fs = std::filesystem;
namespace {

// The account name is the fifth line of an old settings file ("...=name").
std::optional<std::string> accountNameIn(const fs::path &folder, std::string_view fileName) {
  const auto path = findNoCase(folder, fileName);
  if (!path)
    return std::nullopt;
  const auto lines = io::readTextLines(*path);
  // A missing or unreadable file, fewer than five lines, or a fifth line without '=' all give no
  // name.
  if (!lines || lines->size() < 5 || (*lines)[4].find('=') == std::string::npos)
    return std::nullopt;
  return settings::lineValue((*lines)[4]);
}

} // namespace

OldData detectOldData(const fs::path &folder) {
  OldData data;
  const bool personal = theFileExists(folder, "Default.dat");
  if (personal)
    data.personalName = accountNameIn(folder, "Default.dat");
  data.hasBusiness = theFileExists(folder, "bDefault.dat");
  if (data.hasBusiness)
    data.businessName = accountNameIn(folder, "bDefault.dat");
  std::string_view kind = msg::kFoundNothing;
  // bDefault.dat alone is enough for TwoAccount, even with Default.dat absent.
  if (data.hasBusiness) {
    data.kind = OldKind::TwoAccount;
    kind = msg::kFoundTwoAccount;
  } else if (personal) {
    data.kind = OldKind::OneAccount;
    kind = msg::kFoundOneAccount;
  }
  // E.g. only Default.dat in /old gives "Old one-account data (Default.dat) found in /old".
  data.statusLine = std::string(kind) + std::string(msg::kIn) + folder.string();
  return data;
}

bool convertedAlready(const fs::path &folder) {
  // Any one of the five numbered names, spelt in any case, is enough.
  for (int n = 1; n <= 5; ++n)
    if (theFileExists(folder, "default" + std::to_string(n) + ".dat"))
      return true;
  return false;
}

std::vector<std::string> nothingDetectedLines(const fs::path &folder) {
  if (theFileExists(folder, "default.dat"))
    return {};
  return {std::string(msg::kNothingDetectedIn), folder.string(), std::string(msg::kRule)};
}

} // namespace qm::converter
