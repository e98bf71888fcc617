#pragma once
// The capture file as the watch and the run handle it. The text-only queue appends every job
// to the one file it names; a run that read that file in place and deleted it afterwards
// would lose a job printed meanwhile and read a job still being written. So the run takes
// the file: it waits until the file stands still for a tick, then renames it in its folder
// (a new job starts a new file), and reads only the renamed file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace qm::qmp {

// What the watch sees of the capture at one tick: the same size and time at two ticks
// means no job is writing to it.
struct CaptureStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time;
  bool operator==(const CaptureStamp &) const = default;
};

// Nothing when there is no capture file.
std::optional<CaptureStamp> captureStamp(const std::filesystem::path &capture);

// Whether the user may rename the capture in its folder (make and remove a name there).
bool captureRenamable(const std::filesystem::path &capture);

// Renames the capture beside itself to the first free "<name>.taken-N", a name the watch
// never looks at. Nothing when it cannot be renamed.
std::optional<std::filesystem::path> takeCapture(const std::filesystem::path &capture);

} // namespace qm::qmp
