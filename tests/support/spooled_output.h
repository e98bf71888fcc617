#pragma once
// Waiting on what a printing system writes a moment after a job is sent, and counting in it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace qm::test {

// The file's size; 0 while it does not exist yet.
inline std::uintmax_t fileSize(const std::filesystem::path &file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : size;
}

inline std::size_t countOf(const std::string &text, const std::string &what) {
  std::size_t count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

} // namespace qm::test
