/*
 * Builds the archive paths for copies of printed cheques, and reads or writes the archive switch
 * in the account's extras. It also finds the next free copy name, lists the copies already kept,
 * and turns a path into a file URL. freeArchiveFile and archivedCheques both take their stem from
 * archiveStem, so the two agree on file names. Listing orders years and copy numbers as numbers,
 * not by file name.
 */
#include "core/app/cheque_archive_files.h"

#include "core/app/account_extras.h"
#include "core/app/ascii_case.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace qm::app {
namespace fs = std::filesystem;

namespace {

// ASCII only, whatever locale the program runs in: these name files.
bool isLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The number a name of digits alone stands for ("2026", "3"); none for any other name.
std::optional<int> numberNamed(std::string_view digits) {
  int n = 0;
  // from_chars fails on a value too large for int, so an overlong digit name counts as no number.
  if (!isAsciiDigits(digits) ||
      std::from_chars(digits.data(), digits.data() + digits.size(), n).ec != std::errc())
    return std::nullopt;
  return n;
}

// 1 for "<stem>.pdf", n for "<stem>-n.pdf" (n from 2), nothing for any other name.
std::optional<int> copyNumber(const std::string &fileName, const std::string &stem) {
  if (fileName == stem + ".pdf")
    return 1;
  const std::string head = stem + "-";
  if (!fileName.starts_with(head) || !fileName.ends_with(".pdf"))
    return std::nullopt;
  const auto n =
      numberNamed(std::string_view(fileName).substr(head.size(), fileName.size() - head.size() - 4));
  return n && *n >= 2 ? n : std::nullopt;
}

// The copies of one number in one year's folder, in the order they were written.
std::vector<fs::path> copiesIn(const fs::path &yearFolder, const std::string &stem) {
  std::vector<std::pair<int, fs::path>> found;
  std::error_code error;
  // Any error ends the scan quietly, so a missing folder has no copies.
  for (fs::directory_iterator it(yearFolder, error), end; !error && it != end; it.increment(error))
    if (const auto n = copyNumber(it->path().filename().string(), stem);
        n && it->is_regular_file(error))
      found.emplace_back(*n, it->path());
  // Sorting the pairs orders them by copy number, so "-10" comes after "-9" rather than before
  // "-2" as it would by name.
  std::sort(found.begin(), found.end());
  std::vector<fs::path> files;
  for (auto &[n, file] : found)
    files.push_back(std::move(file));
  return files;
}

} // namespace

fs::path accountArchive(const fs::path &dataFolder, int account) {
  return dataFolder / kArchiveFolder / std::to_string(account);
}

bool archiveOn(const AccountContext &account) {
  // Number 0, the templates, never archives, whatever its extras file says.
  return account.number >= 1 && archiveOn(account.pathOf(account.files.extras));
}

bool archiveOn(const fs::path &extrasFile) {
  return AccountExtras::read(extrasFile).flag(kArchiveOnKey, false);
}

bool setArchiveOn(const fs::path &extrasFile, bool on, std::string *error) {
  auto extras = AccountExtras::read(extrasFile);
  if (on)
    extras.setFlag(kArchiveOnKey, true);
  else
    extras.erase(kArchiveOnKey); // off as before: an account that never had it on has no file
  return extras.write(extrasFile, error);
}

std::string archiveStem(std::string_view number) {
  std::string stem;
  for (const char c : number)
    stem += isLetterOrDigit(c) ? c : '_';
  return stem.empty() ? "_" : stem;
}

fs::path freeArchiveFile(const fs::path &accountArchive, int year, std::string_view number) {
  const fs::path folder = accountArchive / std::to_string(year);
  const std::string stem = archiveStem(number);
  fs::path file = folder / (stem + ".pdf");
  std::error_code error;
  // Tries "-2", "-3" and so on until a name is free. An error from exists counts as not existing
  // and stops the loop at that name.
  for (int n = 2; fs::exists(file, error); ++n)
    file = folder / (stem + "-" + std::to_string(n) + ".pdf");
  return file;
}

std::vector<fs::path> archivedCheques(const fs::path &accountArchive, std::string_view number,
                                      std::optional<int> year) {
  const std::string stem = archiveStem(number);
  if (year)
    return copiesIn(accountArchive / std::to_string(*year), stem);
  std::vector<std::pair<int, fs::path>> years;
  std::error_code error;
  for (fs::directory_iterator it(accountArchive, error), end; !error && it != end;
       it.increment(error)) {
    // Only folders named by digits alone count as years; other entries are passed over.
    if (const auto year = numberNamed(it->path().filename().string());
        year && it->is_directory(error))
      years.emplace_back(*year, it->path());
  }
  // Years are sorted by value, and each year's copies follow in copy order.
  std::sort(years.begin(), years.end());
  std::vector<fs::path> files;
  for (const auto &[value, folder] : years)
    for (auto &file : copiesIn(folder, stem))
      files.push_back(std::move(file));
  return files;
}

std::string fileUrl(const fs::path &file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  std::error_code error;
  const fs::path absolute = fs::absolute(file, error);
  // If the absolute path cannot be formed, the path as given is encoded instead.
  for (const char c : (error ? file : absolute).string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (isLetterOrDigit(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      url += c;
    } else {
      // Every other byte becomes %XX in upper-case hex: a blank gives %20, and each byte of a
      // multibyte character is escaped on its own.
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0xF];
    }
  }
  return url;
}

} // namespace qm::app
