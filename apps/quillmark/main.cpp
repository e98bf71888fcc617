// quillmark: with a command it runs that command and exits; without one it starts the
// desktop program, which needs a display.
#include "cli/cli.h"
#include "cli/cli_context.h"
#include "core/app/environment.h"
#include "platform/program_start.h"
#include "platform/qt_printers.h"
#include "platform/system_locale.h"
#include "ui/desktop.h"

#include <QCoreApplication>

#include <filesystem>
#include <iostream>
#include <unistd.h>

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  qm::cli::CliEnvironment env{qm::platform::executableFolder(argv[0]),
                              [] { return qm::platform::systemLocale(); },
                              qm::app::environmentValue,
                              std::cin,
                              std::cout,
                              std::cerr};
  env.print.printers = [](const std::optional<std::filesystem::path> &pdfFile) {
    qm::platform::ensureGuiApplication();
    return std::make_unique<qm::platform::QtPrinterList>(
        qm::platform::PdfOutput{qm::platform::defaultPdfFolder(), pdfFile});
  };
  env.print.printersToFolder = [](const std::filesystem::path &folder) {
    qm::platform::ensureGuiApplication();
    return std::make_unique<qm::platform::QtPrinterList>(
        qm::platform::PdfOutput{folder, std::nullopt});
  };
  env.print.loadPicture = [](const std::filesystem::path &file) {
    qm::platform::ensureGuiApplication();
    return qm::platform::loadPicture(file);
  };
  env.inputIsTerminal = ::isatty(STDIN_FILENO) != 0;
  qm::cli::DesktopStart desktop;
  if (auto status = qm::cli::runCommandLine(args, env, &desktop))
    return *status;
  if (!qm::platform::hasDisplay()) {
    std::cerr << "quillmark: the desktop program needs a display (none found: DISPLAY and "
                 "WAYLAND_DISPLAY are not set).\n"
                 "Run 'quillmark --help' for the commands that work without one.\n";
    return qm::cli::kExitUsage;
  }
  return qm::ui::runDesktop(argc, argv, desktop.account);
}
