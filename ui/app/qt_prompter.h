#pragma once
// The Prompter of the desktop program: real message boxes and the program's input box.
#include "core/app/prompter.h"

#include <memory>

class QWidget;

namespace qm::ui {

class FrmLogin;

class QtPrompter : public app::Prompter {
public:
  explicit QtPrompter(QWidget *owner = nullptr);
  ~QtPrompter() override;
  void setOwner(QWidget *owner) { owner_ = owner; }
  QWidget *owner() const { return owner_; }

  app::MsgAnswer message(const app::MessageRequest &request) override;
  std::string askInput(const app::InputRequest &request) override;
  void beep() override;
  void processEvents() override;
  std::optional<std::string> askPassword(const app::InputRequest &request) override;
  app::MsgAnswer confirmPrint(const app::ConfirmPrintRequest &request) override;
  std::string chooseSaveFile(const std::string &title, const std::string &filter,
                             const std::string &proposed) override;
  std::string browseForFolder(const std::string &title) override;
  std::string chooseFile(const std::string &title, const std::string &filter,
                         const std::string &startFolder) override;

private:
  QWidget *owner_;
  std::unique_ptr<FrmLogin> login_; // kept, so that the typed text stays for the next use
};

} // namespace qm::ui
