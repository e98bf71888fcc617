// quillmark: with a command it runs that command and exits; without one it starts the
// desktop program, which needs a display.
#include "cli/cli.h"
#include "cli/cli_context.h"
#include "core/app/environment.h"
#include "platform/qt_printers.h"
#include "platform/system_locale.h"
#include "ui/desktop.h"

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace {

std::filesystem::path executableFolder(const char *argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec)
    self = std::filesystem::absolute(argv0, ec);
  return self.parent_path();
}

bool hasDisplay() {
  auto set = [](const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  qm::cli::CliEnvironment env{executableFolder(argv[0]),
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
  if (!hasDisplay()) {
    std::cerr << "quillmark: the desktop program needs a display (none found: DISPLAY and "
                 "WAYLAND_DISPLAY are not set).\n"
                 "Run 'quillmark --help' for the commands that work without one.\n";
    return qm::cli::kExitUsage;
  }
  return qm::ui::runDesktop(argc, argv, desktop.account);
}
