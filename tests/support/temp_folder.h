#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.
#include <filesystem>
#include <string>
#include <string_view>

namespace qm::test {

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder &) = delete;
  TempFolder &operator=(const TempFolder &) = delete;

  const std::filesystem::path &path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  // Writes bytes as they are; reads them back ("" when missing).
  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;

private:
  std::filesystem::path path_;
};

// A fixture file of tests/fixtures/, byte for byte.
std::string fixture(std::string_view name);
std::filesystem::path fixturePath(std::string_view name);

} // namespace qm::test
