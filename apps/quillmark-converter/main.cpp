// quillmark-converter: turns the data files of old versions into the current per-account
// set. Started with the old program folder (by hand or by an installer), or with
// --convert FOLDER to convert without the window.
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/app/version.h"
#include "core/converter/conversion.h"
#include "core/converter/messages.h"
#include "core/converter/old_data.h"
#include "platform/program_start.h"
#include "ui/app/qt_prompter.h"
#include "ui/app/theme_icons.h"
#include "ui/converter/form1.h"

#include <QApplication>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
namespace msg = qm::converter::msg;

// Printed for --help or -h, and again on stderr after a --convert that names no folder.
constexpr const char *kUsage =
    "Usage: quillmark-converter [FOLDER]          convert in the window\n"
    "       quillmark-converter --convert FOLDER  convert without the window, status on stdout\n"
    "       quillmark-converter --help | --version\n"
    "Turns the data files of Quillmark 5.1 and earlier in FOLDER into the accounts of this\n"
    "version, in the same folder (the business account as 1, the personal one as 2); the\n"
    "old files stay as they are.\n";

// An installer may hand over a folder with blanks in it unquoted: the whole rest of the
// command line is the folder.
std::string joined(std::vector<std::string>::const_iterator first,
                   std::vector<std::string>::const_iterator last) {
  std::string text;
  // Each part after the first gets one blank before it, so the parts "Old", "Data" and "Folder"
  // become "Old Data Folder"; runs of blanks inside an unquoted folder name come back as a single
  // blank.
  for (auto it = first; it != last; ++it)
    text += (text.empty() ? "" : " ") + *it;
  // Trimming the ends means a line of nothing but blanks gives an empty folder, which --convert
  // rejects and the window path treats as no folder given.
  return qm::app::trimBlanks(text);
}

int convertWithoutWindow(const fs::path &folder) {
  // Every status line goes to stdout whatever the outcome; the exit status is 0 only when
  // result.converted is set, 1 otherwise.
  const auto result = qm::converter::convertWithoutWindow(folder);
  for (const auto &line : result.lines)
    std::cout << line << '\n';
  return result.converted ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
  // argv[0] is left out, so args[0] is the first word after the program name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Options count only in the first place: a line such as "FOLDER --help" is taken whole as a
  // folder.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::cout << "quillmark-converter " << qm::app::kProgramVersion << '\n'
              << qm::app::msg::kVersionNotice;
    return 0;
  }
  if (!args.empty() && args[0] == "--convert") {
    const std::string folder = joined(args.begin() + 1, args.end());
    if (folder.empty()) {
      std::cerr << "quillmark-converter: --convert needs the old program folder\n" << kUsage;
      // Status 2 marks a wrong line or a missing display, apart from the 1 of a conversion that
      // failed.
      return 2;
    }
    return convertWithoutWindow(folder);
  }

  const std::string given = joined(args.begin(), args.end());
  // With no folder on the line, the converter's own folder is used, as when it sits in the old
  // program folder.
  const fs::path folder = given.empty() ? qm::platform::executableFolder(argv[0]) : fs::path(given);
  // Only a folder given on the line is checked here; the window gets !given.empty() to know which
  // of the two it was handed.
  if (!given.empty() && qm::converter::convertedAlready(folder)) {
    std::cout << msg::kAlreadyHere1 << '\n' << msg::kAlreadyHere2 << '\n';
    return 0;
  }
  // Checked before QApplication is built, so a missing display ends with this message and status 2
  // rather than Qt's own failure.
  if (!qm::platform::hasDisplay()) {
    std::cerr << "quillmark-converter: the window needs a display (none found: DISPLAY and "
                 "WAYLAND_DISPLAY are not set).\n"
                 "Use 'quillmark-converter --convert FOLDER' to convert without it.\n";
    return 2;
  }
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName("quillmark-converter");
  QApplication::setWindowIcon(qm::ui::applicationIcon());
  qm::ui::QtPrompter prompter;
  qm::ui::Form1 window(folder, !given.empty(), prompter);
  window.show();
  window.start();
  window.exec();
  // The window path always exits 0; only --convert reports a failed conversion through the exit
  // status.
  return 0;
}
