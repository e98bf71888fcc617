#pragma once
// The Converter's window: the old folder, the two account names, the status list and the
// Convert and Exit buttons. What is found and copied is decided in core/converter.
#include "core/app/prompter.h"

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qm::ui {

class Form1 : public QDialog {
  Q_OBJECT

public:
  // `fromCommandLine`: the folder was given on the command line (otherwise it is the
  // Converter's own folder and the user is told so).
  Form1(const std::filesystem::path &folder, bool fromCommandLine, app::Prompter &prompter,
        QWidget *parent = nullptr);

  // The start once the window is up: the no-path notice, then what the folder holds.
  void start();
  void DetectOldData();

private:
  void browse();
  void convert();
  std::filesystem::path folder() const;
  void addStatus(const std::vector<std::string> &lines, std::size_t selected);

  bool fromCommandLine_;
  app::Prompter &prompter_;
  QLineEdit *text1_;
  QLineEdit *text2_;
  QLineEdit *text3_;
  QLabel *label3_;
  QListWidget *list1_;
  QPushButton *command1_;
  QPushButton *cmdConv_;
  QPushButton *cmdExit_;
};

} // namespace qm::ui
