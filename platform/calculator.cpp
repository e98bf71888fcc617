/*
 * Starts the first calculator program found on the executable path, with the data folder as its
 * working directory. When no candidate is found or none starts, the user is told through the
 * prompter.
 */
#include "platform/calculator.h"

#include "core/app/messages.h"

#include <QProcess>
#include <QStandardPaths>

namespace qm::platform {

void runCalculator(const std::filesystem::path &dataFolder, app::Prompter &prompter) {
  QStringList candidates;
  // A non-empty QUILLMARK_CALCULATOR is tried before the fixed list.
  if (const QString own = qEnvironmentVariable("QUILLMARK_CALCULATOR"); !own.isEmpty())
    candidates << own;
  candidates << "gnome-calculator"
             << "kcalc"
             << "galculator"
             << "qalculate-gtk"
             << "xcalc";
  for (const QString &name : candidates) {
    const QString program = QStandardPaths::findExecutable(name);
    // A program that is found but fails to start falls through to the next name.
    if (!program.isEmpty() &&
        QProcess::startDetached(program, {}, QString::fromStdString(dataFolder.string())))
      return;
  }
  prompter.message({std::string(app::msg::kCalculatorNotFound), std::string(app::msg::kAppTitle),
                    app::MsgIcon::Exclamation});
}

} // namespace qm::platform
