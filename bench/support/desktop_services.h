#pragma once
// The main window's services for the benchmarks that build it in their own process: the data
// folder given, 13 December 2026, the prompter given, and "Print to PDF" writing into
// <data folder>/pdf.
#include "core/app/clock.h"
#include "platform/qt_printers.h"
#include "ui/main/quillmark_window.h"

#include <filesystem>
#include <memory>

namespace qm::bench {

inline ui::DesktopServices benchDesktopServices(const std::filesystem::path &dataFolder,
                                                app::Prompter &prompter) {
  ui::DesktopServices s;
  s.dataFolder = dataFolder;
  s.clock = std::make_shared<app::FixedClock>(app::CivilDate{2026, 12, 13});
  s.prompter = &prompter;
  s.registryFile = dataFolder / "registry.ini";
  const auto pdf = dataFolder / "pdf";
  s.printers = [pdf] {
    return std::make_unique<platform::QtPrinterList>(platform::PdfOutput{pdf, std::nullopt});
  };
  return s;
}

} // namespace qm::bench
