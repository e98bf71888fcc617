/*
 * Builds the three ways the main window's commands are reached: the toolbar, the Alt-key actions
 * and the pop-up start menu. Each is built from a fixed table of captions, object names and
 * MainCommand values. Each entry only passes its command to the caller's RunCommand callback, so
 * the window decides what each command does. Pictures come from commandIcon, so a command looks
 * the same in every place. The actions carry object names, by which findChild can look them up, as
 * buildStartMenu does for its default entry.
 */
#include "ui/main/command_table.h"

#include "ui/app/theme_icons.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <optional>

namespace qm::ui {
namespace {

// Each command's picture, by its freedesktop names (theme_icons.h), the same on the toolbar,
// its Print menu and the pop-up menu.
QIcon commandIcon(MainCommand command) {
  using Command = MainCommand;
  // Calculator leaves the switch and uses the return after it, so the function also returns for a
  // value outside the listed cases.
  switch (command) {
  case Command::Quit:
    return themeIcon({"application-exit"});
  case Command::Print:
    return themeIcon({"document-print"});
  case Command::Batch:
    return themeIcon({"document-multiple", "emblem-documents"});
  case Command::Accounts:
    return themeIcon({"x-office-address-book"});
  case Command::Register:
    return themeIcon({"x-office-spreadsheet"});
  case Command::Payees:
    return themeIcon({"system-users"});
  case Command::Layout:
    return themeIcon({"document-page-setup"});
  case Command::Settings:
    return themeIcon({"preferences-system"});
  case Command::Endorse:
    return themeIcon({"document-sign", "document-edit", "mail-signed"});
  case Command::Calculator:
    break;
  }
  return themeIcon({"accessories-calculator"});
}

} // namespace

QToolBar *addCommandToolbar(QMainWindow &window, const RunCommand &run) {
  using Command = MainCommand;
  QToolBar *toolbar = window.addToolBar("Toolbar1");
  toolbar->setObjectName("Toolbar1");
  toolbar->setMovable(false);
  toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolbar->setIconSize({20, 20});
  struct Button {
    const char *caption;
    Command command;
  };
  // Rows with a null caption stand for separators. Their command value is never read.
  const Button buttons[] = {
      {"Quit", Command::Quit},
      {nullptr, {}},
      {"Print", Command::Print},
      {" Accounts ", Command::Accounts},
      {"Register", Command::Register},
      {"Payees", Command::Payees},
      {"Layout", Command::Layout},
      {"Settings", Command::Settings},
      {nullptr, {}},
      {"Endorse", Command::Endorse},
      {nullptr, {}},
      {"Calculator", Command::Calculator},
  };
  for (const auto &button : buttons) {
    if (button.caption == nullptr) {
      toolbar->addSeparator();
      continue;
    }
    const QString caption = button.caption;
    QAction *action = toolbar->addAction(commandIcon(button.command), caption);
    // The name drops the caption's padding, so " Accounts " becomes "tbAccounts". The padding only
    // widens the button.
    action->setObjectName("tb" + caption.trimmed());
    // `run` is captured by copy, so the callback outlives this call. The window is the context
    // object, so the connection ends with the window.
    QObject::connect(action, &QAction::triggered, &window,
                     [run, command = button.command] { run(command); });
    // Print gets a Single/Batch menu. With MenuButtonPopup a click on the button still runs Print,
    // and only its arrow opens the menu.
    if (button.command == Command::Print) {
      auto *menu = new QMenu(&window);
      menu->addAction(commandIcon(Command::Print), "Single   Alt-P", &window,
                      [run] { run(Command::Print); });
      menu->addAction(commandIcon(Command::Batch), "Batch   Alt-B", &window,
                      [run] { run(Command::Batch); });
      action->setMenu(menu);
      // widgetForAction gives the tool button the toolbar made for the action. The cast guards
      // against it being some other widget.
      if (auto *tool = qobject_cast<QToolButton *>(toolbar->widgetForAction(action)))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
    }
  }
  return toolbar;
}

void addCommandKeys(QMainWindow &window, const RunCommand &run) {
  using Command = MainCommand;
  struct Key {
    const char *name;
    Qt::Key key;
    Command command;
  };
  // X and Q both quit, and S and O both open the settings. The names C1 to C11 and cmdCalc label
  // the actions.
  const Key keys[] = {
      {"C1", Qt::Key_P, Command::Print},    {"C2", Qt::Key_R, Command::Register},
      {"C3", Qt::Key_L, Command::Layout},   {"C4", Qt::Key_X, Command::Quit},
      {"C5", Qt::Key_Q, Command::Quit},     {"C6", Qt::Key_F, Command::Payees},
      {"C7", Qt::Key_S, Command::Settings}, {"C8", Qt::Key_O, Command::Settings},
      {"C9", Qt::Key_A, Command::Accounts}, {"C10", Qt::Key_E, Command::Endorse},
      {"C11", Qt::Key_B, Command::Batch},   {"cmdCalc", Qt::Key_C, Command::Calculator}};
  for (const auto &key : keys) {
    auto *action = new QAction(&window);
    action->setObjectName(key.name);
    action->setShortcut(QKeySequence(Qt::ALT | key.key));
    // WindowShortcut fires only while this window is active. When it is not,
    // FieldBinding::fieldKeyEvent matches the same Alt key against these actions by hand.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window,
                     [run, command = key.command] { run(command); });
    // The actions belong to the window and to no menu, so their keys work without any visible
    // entry.
    window.addAction(action);
  }
}

QMenu *buildStartMenu(QMainWindow &window, const RunCommand &fromMenu) {
  using Command = MainCommand;
  auto *start = new QMenu(&window);
  start->setObjectName("start");
  struct Entry {
    const char *name;
    const char *caption;
    // Choosing an entry closes the menu anyway, so one with no command does nothing more.
    std::optional<Command> command; // none: the entry only closes the menu
    bool separatorAfter;
  };
  // The captions are padded with spaces so that the key names roughly line up in the menu.
  const Entry entries[] = {
      {"cprint", "Print  Single    ALT-P", Command::Print, false},
      {"cBatch", "Print Batch           ALT-B", Command::Batch, true},
      {"cAccounts", "Accounts              ALT-A", Command::Accounts, false},
      {"cRegister", "Register               ALT-R", Command::Register, false},
      {"cOptions", "Settings               ALT-S", Command::Settings, false},
      {"cPayee", "Payee editor        ALT-F", Command::Payees, false},
      {"cLayout", "Layout editor       ALT-L", Command::Layout, false},
      {"cEndorse", "Endorse               ALT-E", Command::Endorse, true},
      {"cCalc", "Calculator            ALT-C", Command::Calculator, true},
      {"cmclose", "Cancel", std::nullopt, true},
      {"cquit", "Quit                     ALT-X", Command::Quit, false},
  };
  for (const auto &entry : entries) {
    QAction *action = start->addAction(entry.caption);
    action->setObjectName(entry.name);
    if (entry.command) {
      action->setIcon(commandIcon(*entry.command));
      QObject::connect(action, &QAction::triggered, &window,
                       [fromMenu, command = *entry.command] { fromMenu(command); });
    }
    if (entry.separatorAfter)
      start->addSeparator();
  }
  // Print Single is the menu's default entry, which shows in bold.
  start->setDefaultAction(start->findChild<QAction *>("cprint"));
  return start;
}

} // namespace qm::ui
