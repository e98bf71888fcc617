#pragma once
// The Prompter of the desktop program: real message boxes and the program's input box.
#include "core/app/prompter.h"

class QWidget;

namespace qm::ui {

class QtPrompter : public app::Prompter {
public:
  explicit QtPrompter(QWidget *owner = nullptr) : owner_(owner) {}
  void setOwner(QWidget *owner) { owner_ = owner; }

  app::MsgAnswer message(const app::MessageRequest &request) override;
  std::string askInput(const app::InputRequest &request) override;
  void beep() override;
  void processEvents() override;
  std::optional<std::string> askPassword(const app::InputRequest &request) override;
  app::MsgAnswer confirmPrint(const app::ConfirmPrintRequest &request) override;
  std::string browseForFolder(const std::string &title) override;

private:
  QWidget *owner_;
};

} // namespace qm::ui
