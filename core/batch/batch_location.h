#pragma once
// BatchLocation.dat in the data folder, shared by all accounts: the batch list last saved,
// loaded or imported in the batch window, as one quoted field. The number of the account
// that used it follows as a second field, so that another account does not take that list
// for its own without being asked; a file without it (an older one) names no account.
#include <filesystem>
#include <string>

namespace qm::batch {

inline constexpr const char *kBatchLocationFile = "BatchLocation.dat";

struct BatchLocation {
  std::string path; // empty when none
  int account = 0;  // 0 when the file does not say
  bool operator==(const BatchLocation &) const = default;
};

// What the file holds; empty when it is missing or unreadable.
BatchLocation readBatchLocation(const std::filesystem::path &dataFolder);
// Creates the file when missing and rewrites it whole.
[[nodiscard]] bool writeBatchLocation(const std::filesystem::path &dataFolder,
                                      const BatchLocation &location, std::string *error = nullptr);

} // namespace qm::batch
