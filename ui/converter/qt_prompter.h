#pragma once
// The Converter's prompter: real message boxes and the folder picker.
#include "core/app/prompter.h"

class QWidget;

namespace qm::ui {

class QtPrompter final : public app::Prompter {
public:
  explicit QtPrompter(QWidget *parent = nullptr) : parent_(parent) {}
  app::MsgAnswer message(const app::MessageRequest &request) override;
  std::string askInput(const app::InputRequest &request) override;
  std::string browseForFolder(const std::string &title) override;

private:
  QWidget *parent_;
};

} // namespace qm::ui
