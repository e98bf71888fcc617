#include "ui/desktop.h"

#include "core/app/data_folder.h"
#include "core/app/environment.h"
#include "core/app/messages.h"
#include "core/layout/printer_report.h"
#include "core/security/registry_file.h"
#include "platform/program_start.h"
#include "platform/qt_printers.h"
#include "platform/qt_shell.h"
#include "platform/system_locale.h"
#include "ui/app/qt_prompter.h"
#include "ui/app/splash_window.h"
#include "ui/app/theme_icons.h"
#include "ui/app/trapping_application.h"
#include "ui/main/quillmark_window.h"
#include "ui/main/settings_window_opener.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

namespace qm::ui {
namespace {

// The desktop honours --data-dir as the commands do; other options are the commands' own.
std::optional<std::filesystem::path> dataDirOption(const QStringList &args) {
  const auto at = args.indexOf("--data-dir");
  if (at < 0 || at + 1 >= args.size())
    return std::nullopt;
  return std::filesystem::absolute(args[at + 1].toStdString());
}

} // namespace

int runDesktop(int argc, char **argv, std::optional<int> account) {
  TrappingApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(app::msg::kAppTitle.data()));
  // The desktop entry names the program for the window list and the dock.
  QGuiApplication::setDesktopFileName("quillmark");
  QApplication::setWindowIcon(applicationIcon());
  QtPrompter prompter;
  application.setPrompter(&prompter);

  // "Print to PDF" is always among the printers, so there is always one to print to; the
  // printing system's queues are listed when a print or the settings first need them.
  auto printers = [] {
    return std::make_unique<platform::QtPrinterList>(
        platform::PdfOutput{platform::defaultPdfFolder(), std::nullopt});
  };
  SplashWindow splash;
  splash.show();
  QApplication::processEvents();

  DesktopServices services;
  services.locale = platform::systemLocale();
  services.dataFolder = app::resolveDataFolder(
      {dataDirOption(QApplication::arguments()), app::environmentValue("QUILLMARK_DATA"),
       platform::startedProgram().parent_path(), app::environmentValue("XDG_DATA_HOME"),
       app::environmentValue("HOME")});
  // A folder that cannot be seeded is told; the load then says what is missing and ends.
  if (std::string error; !app::seedDataFolder(services.dataFolder, &error))
    prompter.message({error, std::string(app::msg::kAppTitle), app::MsgIcon::Critical});
  services.clock = std::make_shared<app::SystemClock>();
  services.startAccount = account;
  services.prompter = &prompter;
  platform::QtShell shell;
  services.shell = &shell;
  services.registryFile = security::defaultRegistryFile(app::environmentValue("XDG_CONFIG_HOME"),
                                                        app::environmentValue("HOME"));
  services.printers = printers;
  services.restartProgram = [] {
    QStringList args = QApplication::arguments();
    args.removeFirst();
    return QProcess::startDetached(QString::fromStdString(platform::startedProgram().string()),
                                   args);
  };
  services.exitProgram = [] { QCoreApplication::exit(0); };
  services.supportAddress =
      app::environmentValue("QUILLMARK_SUPPORT_MAIL").value_or(layout::kSupportAddress);
  SettingsWindowOpener settingsWindows(
      {shell, services.locale, *services.clock, services.dataFolder, services.registryFile, {}});
  settingsWindows.setPrinterReader([&] { return printers()->printers(); });
  services.settingsWindow = [&](const SettingsWindowRequest &request) {
    settingsWindows.setPrinters(printers()->printers());
    settingsWindows.show(request);
  };

  Quillmark window(services);
  prompter.setOwner(&window);
  const bool running = window.formLoad();
  splash.close();
  // QUILLMARK_QUIT_AFTER_SHOWN=1 times a start: the program leaves the usual way (killMe)
  // as soon as the event loop has shown and painted the window once. "register" opens the
  // register window first, to weigh what a long register costs.
  const auto quitAfterShown = app::environmentValue("QUILLMARK_QUIT_AFTER_SHOWN");
  if (running && quitAfterShown == "1")
    QTimer::singleShot(0, &window, [&window] { window.killMe(); });
  if (running && quitAfterShown == "register")
    QTimer::singleShot(0, &window, [&window] {
      QTimer::singleShot(0, &window, [&window] { window.killMe(); });
      window.runCommand(MainCommand::Register);
    });
  return running ? QApplication::exec() : 0;
}

} // namespace qm::ui
