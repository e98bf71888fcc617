#pragma once
// What the printing commands need from the platform, given by main() so that cli/ stays
// free of Qt.
#include "core/app/printer.h"
#include "core/app/surface.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace qm::cli {

struct PrintServices {
  // The system's printers; with a file, "Print to PDF" writes that one file.
  std::function<std::unique_ptr<app::PrinterList>(
      const std::optional<std::filesystem::path> &pdfFile)>
      printers;
  // The same printers, with "Print to PDF" writing each job to a file of its own in `folder`
  // (named after the cheque number, never over another file).
  std::function<std::unique_ptr<app::PrinterList>(const std::filesystem::path &folder)>
      printersToFolder;
  // A picture file with its size in twips, or nothing when it cannot be read.
  std::function<std::optional<app::Picture>(const std::filesystem::path &file)> loadPicture;
};

} // namespace qm::cli

namespace qm::cli {

struct CliContext;

// The printer named by --pdf (the built-in "Print to PDF") or --printer NAME among the
// installed ones; nothing, with the refusal on stderr, when no such printer is installed.
std::optional<app::PrinterInfo> namedPrinter(CliContext &context,
                                             const std::vector<app::PrinterInfo> &installed,
                                             bool pdf, const std::optional<std::string> &name);

} // namespace qm::cli
