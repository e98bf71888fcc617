#pragma once
// Where the copies of printed cheques are kept: <data folder>/archive/<account number>/<year>/
// <number>.pdf. The account's number names its folder because a name can be changed and can
// hold any character. Cheque numbers can be set back by the user, so a number may come twice
// in one year: the later copy is "<number>-2.pdf", then "-3", and no copy is ever written
// over.
#include "core/app/account_context.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::app {

inline constexpr std::string_view kArchiveFolder = "archive";
// The account's extras setting that turns the archive on ("1") or off.
inline constexpr std::string_view kArchiveOnKey = "archive.on";

// <data folder>/archive/<account number>.
std::filesystem::path accountArchive(const std::filesystem::path &dataFolder, int account);

// Whether the account keeps a copy of each printed cheque; never for the templates.
bool archiveOn(const AccountContext &account);
// The same, read from the account's extras file.
bool archiveOn(const std::filesystem::path &extrasFile);
// Turns it on or off in the account's extras, keeping the file's other settings.
bool setArchiveOn(const std::filesystem::path &extrasFile, bool on, std::string *error = nullptr);

// A cheque number as the stem of a file name: letters and digits, anything else "_".
std::string archiveStem(std::string_view number);

// The name the next copy of cheque `number` of `year` takes: the first of "<number>.pdf",
// "<number>-2.pdf", ... that is not there yet.
std::filesystem::path freeArchiveFile(const std::filesystem::path &accountArchive, int year,
                                      std::string_view number);

// Every kept copy of cheque `number`, oldest year first and in the order they were written;
// only those of `year` when one is given.
std::vector<std::filesystem::path> archivedCheques(const std::filesystem::path &accountArchive,
                                                   std::string_view number,
                                                   std::optional<int> year = std::nullopt);

// A file as a URL the desktop's opener takes: every byte but letters, digits and "/-._~"
// written as %XX, so that a "#" or a blank in a folder's name stays part of the path.
std::string fileUrl(const std::filesystem::path &file);

} // namespace qm::app
