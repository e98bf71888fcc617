#pragma once
// Helpers shared by the fuzz programs.
#include "core/app/prompter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace qm::fuzz {

inline std::string_view asText(const std::uint8_t *data, std::size_t size) {
  return {reinterpret_cast<const char *>(data), size};
}

// One scratch folder per process, removed again when the process exits.
class ScratchFolder {
public:
  ScratchFolder() {
    // Memory-backed when the machine has it: the input file is rewritten on every run.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    path_ = base / ("quillmark-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder &) = delete;
  ScratchFolder &operator=(const ScratchFolder &) = delete;
  const std::filesystem::path &path() const { return path_; }

private:
  std::filesystem::path path_;
};

// Readers that take a path get the input through one scratch file per process.
inline std::filesystem::path scratchFile(std::string_view bytes, const char *name = "input.dat") {
  static const ScratchFolder folder;
  const auto path = folder.path() / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Splits the input at its first NUL: two files (or a key and a text) from one input.
inline std::pair<std::string_view, std::string_view> splitAtNul(std::string_view text) {
  const auto at = text.find('\0');
  if (at == std::string_view::npos)
    return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

// Answers every question the way that ends it: No, Cancel, the default text. A fuzz run
// must never wait on a question, nor retry a failing step for ever.
class DecliningPrompter : public app::Prompter {
public:
  app::MsgAnswer message(const app::MessageRequest &request) override {
    switch (request.buttons) {
    case app::MsgButtons::Ok:
      return app::MsgAnswer::Ok;
    case app::MsgButtons::YesNo:
      return app::MsgAnswer::No;
    case app::MsgButtons::AbortRetryIgnore:
      return app::MsgAnswer::Ignore;
    default:
      return app::MsgAnswer::Cancel;
    }
  }
  std::string askInput(const app::InputRequest &request) override { return request.defaultText; }
};

// A property that does not hold is a bug: stop the run so the input is kept, and say
// which property it was.
inline void require(bool condition, const char *file = __builtin_FILE(),
                    int line = __builtin_LINE()) {
  if (condition)
    return;
  std::fprintf(stderr, "property failed at %s:%d\n", file, line);
  std::abort();
}

} // namespace qm::fuzz
