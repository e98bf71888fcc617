#pragma once
// The QMP diagnostics of the settings page: is the text-only printer installed
// (`PrintersLoad`) and does its port lead to the capture file (`PortsLoad`)?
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

// The port is ready when it is a network port ("NE...") or names the capture file exactly
// (`txtFileport`).
LampState portsLoad(std::string_view qmpPort, std::string_view fileportText);

// `txtFileport` losing the focus: false when the text should be warned about (it holds
// "NE" or no ":"), which shows the invalid-file-port warning; the text is kept.
bool fileportLooksComplete(std::string_view fileportText);

} // namespace qm::qmp
