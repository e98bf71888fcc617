#include "apps/quillmark/program.h"

#include "cli/cli.h"
#include "cli/cli_context.h"
#include "core/app/environment.h"
#include "platform/program_start.h"
#include "platform/qt_printers.h"
#include "platform/system_locale.h"

#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace qm::apps {
namespace fs = std::filesystem;

namespace {

// A command that names "Print to PDF" (--pdf) gets no queues: listing them would load the
// printing system for nothing.
std::unique_ptr<app::PrinterList> printerList(platform::PdfOutput pdf, bool pdfNamed) {
  platform::ensureGuiApplication();
  return std::make_unique<platform::QtPrinterList>(
      std::move(pdf), pdfNamed ? platform::Printers::PdfOnly : platform::Printers::WithQueues);
}

} // namespace

int runProgram(int argc, char **argv, DesktopStarter startDesktop) {
  // Standard input and output through buffers of their own, not C's: `words -` then reads
  // its input in blocks and learns when more is waiting, and writing a line costs no call.
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  // The folder `quillmark` was started from, which a data folder may share.
  fs::path programFolder = platform::startedProgram().parent_path();
  if (programFolder.empty())
    programFolder = platform::executableFolder(argv[0]);
  cli::CliEnvironment env{programFolder,
                          [] { return platform::systemLocale(); },
                          app::environmentValue,
                          std::cin,
                          std::cout,
                          std::cerr};
  env.print.printers = [](const std::optional<fs::path> &pdfFile) {
    return printerList({platform::defaultPdfFolder(), pdfFile}, pdfFile.has_value());
  };
  env.print.printersToFolder = [](const fs::path &folder) {
    return printerList({folder, std::nullopt}, true);
  };
  env.print.loadPicture = [](const fs::path &file) {
    platform::ensureGuiApplication();
    return platform::loadPicture(file);
  };
  env.inputIsTerminal = ::isatty(STDIN_FILENO) != 0;
  cli::DesktopStart desktop;
  if (auto status = cli::runCommandLine(args, env, &desktop))
    return *status;
  if (!platform::desktopCanStart())
    return cli::kExitUsage;
  return startDesktop(argc, argv, desktop.account);
}

} // namespace qm::apps
