#pragma once
// Helpers shared by the fuzz programs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace qm::fuzz {

inline std::string_view asText(const std::uint8_t *data, std::size_t size) {
  return {reinterpret_cast<const char *>(data), size};
}

// Readers that take a path get the input through one scratch file per process.
inline std::filesystem::path scratchFile(std::string_view bytes, const char *name = "input.dat") {
  static const std::filesystem::path folder = [] {
    // Memory-backed when the machine has it: the file is rewritten on every run.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    auto dir = base /
               ("quillmark-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    });
    return dir;
  }();
  const auto path = folder / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A property that does not hold is a bug: stop the run so the input is kept.
inline void require(bool condition) {
  if (!condition)
    std::abort();
}

} // namespace qm::fuzz
