#pragma once
// The main window's commands as the user reaches them: the toolbar (with its Print menu),
// the Alt keys and the pop-up menu, each with its picture.
#include <functional>

class QMainWindow;
class QMenu;
class QToolBar;

namespace qm::ui {

enum class MainCommand {
  Quit,
  Print,
  Batch,
  Accounts,
  Register,
  Payees,
  Layout,
  Settings,
  Endorse,
  Calculator
};

using RunCommand = std::function<void(MainCommand)>;

QToolBar *addCommandToolbar(QMainWindow &window, const RunCommand &run);
// The Alt keys, as actions of the window.
void addCommandKeys(QMainWindow &window, const RunCommand &run);
// The pop-up menu; `fromMenu` runs its entries (the menu opens the register modeless).
QMenu *buildStartMenu(QMainWindow &window, const RunCommand &fromMenu);

} // namespace qm::ui
