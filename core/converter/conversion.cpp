/*
 * Converts an old account folder to the numbered-file layout. convertOldData stops at once when
 * numbered files already exist or no old default or layout file is found. Otherwise it appends
 * account entries and copies each old file to its numbered name without replacing anything,
 * collecting one status line per copy. convertWithoutWindow finds the account names itself and
 * puts its own detection lines ahead of those, moving selectedLine down by their count.
 */
#include "core/converter/conversion.h"

#include "core/app/accounts_file.h"
#include "core/app/data_files.h"
#include "core/app/plain_text.h"
#include "core/converter/folder_files.h"
#include "core/converter/messages.h"
#include "core/converter/old_data.h"

#include <array>
#include <system_error>

namespace qm::converter {
namespace fs = std::filesystem;
namespace {

struct CopyStep {
  const char *source;
  const char *target;
  bool moves; // the pictures: the source goes once it is copied, and no status line
};

// B-prefixed files become the 1 files of the account listed as "1" with the business name; the
// others become the 2 files of the personal account; the two pictures are moved to new names.
constexpr std::array<CopyStep, 14> kCopies = {{
    {"Default.dat", "Default2.dat", false},
    {"BDefault.dat", "Default1.dat", false},
    {"Layout.dat", "Layout2.dat", false},
    {"BLayout.dat", "Layout1.dat", false},
    {"BRegister.dat", "Register1.dat", false},
    {"Register.dat", "Register2.dat", false},
    {"FPayee.dat", "FPayee2.dat", false},
    {"BFPayee.dat", "FPayee1.dat", false},
    {"CPayee.dat", "CPayee2.dat", false},
    {"BCPayee.dat", "CPayee1.dat", false},
    {"Balance.dat", "Balance2.dat", false},
    {"BBalance.dat", "Balance1.dat", false},
    {"Picture1.jpg", "Picture10.jpg", true},
    {"Picture2.jpg", "Picture20.jpg", true},
}};

// A whole-file copy that never replaces a target, whatever the case of its name. A copy
// that breaks off part way removes the part it wrote, so a later run can try again.
bool copyWithoutReplacing(const fs::path &folder, const CopyStep &step) {
  const auto source = findNoCase(folder, step.source);
  // No copy when the source is missing or a target of any casing already exists, so a rerun never
  // overwrites converted data.
  if (!source || !app::fileExists(*source) || findNoCase(folder, step.target))
    return false;
  const fs::path target = folder / step.target;
  std::error_code ec;
  // copy_options::none makes copy_file fail if the target appeared after the check above.
  if (fs::copy_file(*source, target, fs::copy_options::none, ec) && !ec)
    return true;
  // On a file_exists failure the target was not written by this copy, so it is left in place; any
  // other failure removes the partial target.
  if (ec != std::errc::file_exists) {
    std::error_code ignored;
    fs::remove(target, ignored);
  }
  return false;
}

std::string nameOr(const std::string &name, std::string_view fallback) {
  // A name of blanks only counts as missing.
  return app::trimBlanks(name).empty() ? std::string(fallback) : name;
}

} // namespace

ConvertResult convertOldData(const fs::path &folder, const std::string &personalName,
                             const std::string &businessName) {
  ConvertResult result;
  const auto has = [&](const char *name) { return theFileExists(folder, name); };
  // Either complete numbered pair counts as already converted, and nothing is touched.
  if ((has("default1.dat") && has("layout1.dat")) || (has("default2.dat") && has("layout2.dat"))) {
    result.lines = {std::string(msg::kAlreadyHere1), std::string(msg::kAlreadyHere2)};
    return result;
  }
  if (!has("default.dat") && !has("layout.dat")) {
    result.lines = {std::string(msg::kNothingDetected1), std::string(msg::kNothingDetected2)};
    return result;
  }
  result.converted = true;
  const fs::path accounts = folder / app::kAccountsFileName;
  bool listed = true;
  // The business entry "1" is added only when an old business default file exists; the personal
  // entry "2" always is.
  if (has("BDefault.dat"))
    listed =
        app::appendAccountEntry(accounts, {"1", nameOr(businessName, msg::kBlankBusinessName)});
  // The personal append sits before &&, so it runs even when the business append failed; listed
  // reports both.
  listed =
      app::appendAccountEntry(accounts, {"2", nameOr(personalName, msg::kBlankPersonalName)}) &&
      listed;
  if (!listed)
    result.lines.push_back(std::string(msg::kCopyPrefix) + std::string(app::kAccountsFileName) +
                           std::string(msg::kCopyFail));

  for (const auto &step : kCopies) {
    const bool copied = copyWithoutReplacing(folder, step);
    // A moved picture loses its source only after a successful copy, and adds no status line.
    if (step.moves) {
      if (copied) {
        std::error_code ignored;
        fs::remove(*findNoCase(folder, step.source), ignored);
      }
      continue;
    }
    result.lines.push_back(std::string(msg::kCopyPrefix) + step.target +
                           std::string(copied ? msg::kCopyOk : msg::kCopyFail));
  }
  result.lines.emplace_back();
  result.selectedLine = result.lines.size();
  result.lines.emplace_back(msg::kWriteItDown);
  result.lines.emplace_back(msg::kReportLater);
  result.lines.emplace_back(msg::kIfNotWorking);
  return result;
}

ConvertResult convertWithoutWindow(const fs::path &folder) {
  // An empty list means old data was found; detection then supplies the names and a status line.
  std::vector<std::string> lines = nothingDetectedLines(folder);
  std::string personal(msg::kPersonalDefault);
  std::string business(msg::kBusinessDefault);
  if (lines.empty()) {
    const auto old = detectOldData(folder);
    personal = old.personalName.value_or(personal);
    // Without a business account the business name is empty, and nameOr then falls back to the
    // blank-name text.
    business = old.hasBusiness ? old.businessName.value_or(business) : std::string();
    lines.push_back(old.statusLine);
  }
  auto result = convertOldData(folder, personal, business);
  result.selectedLine += lines.size();
  result.lines.insert(result.lines.begin(), lines.begin(), lines.end());
  return result;
}

} // namespace qm::converter
