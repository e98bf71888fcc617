#pragma once
// The QMP diagnostics of the settings page: is the text-only printer installed
// (`PrintersLoad`) and does its port lead to the capture file (`PortsLoad`)?
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm::qmp {

inline constexpr unsigned kLampGreen = 8454016; // colour numbers as stored: 0xBBGGRR
inline constexpr unsigned kLampRed = 8421631;

struct InstalledPrinter {
  std::string deviceName;
  std::string port;
};

struct LampState {
  bool ready = false;
  std::string label; // Label13 (printer) or Label12 (port)
  unsigned colour() const { return ready ? kLampGreen : kLampRed; }
};

struct PrinterCheck {
  LampState lamp;
  std::string port; // the QMP port: the port of the text-only printer, when found
};

// The first printer whose device name is exactly "Generic / Text Only".
PrinterCheck printersLoad(const std::vector<InstalledPrinter> &printers);

// The port is ready when the text-only queue writes to the capture file: its device-URI
// path is the file's path, compared as the file system compares names (case and all), and
// the user may rename the file there (the run takes it by renaming).
LampState portsLoad(std::string_view qmpPort, const std::filesystem::path &capture, bool renamable);

// Both lamps for the capture file that `txtFileport` names.
struct QmpLamps {
  LampState printer;       // Label13
  LampState port;          // Label12
  bool portLocked = false; // the queue writes the capture, but it cannot be renamed there
};
QmpLamps qmpLamps(const std::vector<InstalledPrinter> &printers, std::string_view fileportText,
                  const std::filesystem::path &dataFolder);

// `txtFileport` losing the focus: a complete path ("X:\..." or "/...") passes; anything
// else is warned about with the invalid-file-port warning, and the text is kept.
bool fileportLooksComplete(std::string_view fileportText);

} // namespace qm::qmp
