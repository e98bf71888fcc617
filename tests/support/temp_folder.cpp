/*
 * Gives each test a scratch folder with a random name under the system temporary folder, writes
 * and reads files there byte for byte, and deletes the folder with everything in it on
 * destruction. Fixtures are read from the folder named by QM_FIXTURES_DIR. A fixture that cannot
 * be opened throws, while a missing scratch file reads back as "".
 */
#include "tests/support/temp_folder.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace qm::test {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device random;
  // Two random numbers in the name keep apart the folders of tests that run at the same time.
  path_ = fs::temp_directory_path() / ("quillmark-test-" + std::to_string(random()) + "-" +
                                       std::to_string(random()));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Owner rights are added back first, so a test that made something read-only still lets
  // remove_all delete it. Errors go into ec, so the destructor does not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The check comes after the write, so a failed open or a short write both throw.
  if (!out)
    throw std::runtime_error("cannot write test file " + std::string(name));
}

std::string TempFolder::read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path fixturePath(std::string_view name) { return fs::path(QM_FIXTURES_DIR) / name; }

std::string fixture(std::string_view name) {
  std::ifstream in(fixturePath(name), std::ios::binary);
  if (!in)
    throw std::runtime_error("missing fixture " + std::string(name));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace qm::test
