/*
 * Test double for the settings view: visibility answers come from the public flags, label texts go
 * into labels, and every other call appends a short tag to calls for called() to find afterwards.
 */
#pragma once
// A main window that only records what the settings asked of it.
#include "core/settings/settings_view.h"

#include <map>
#include <string>
#include <vector>

namespace qm::test {

class RecordingView : public settings::SettingsView {
public:
  bool mainVisible = false;
  bool settingsVisible = false;
  // A later setMainLabel for the same label replaces the earlier text.
  std::map<std::string, std::string> labels;
  std::vector<std::string> calls;

  bool mainWindowVisible() const override { return mainVisible; }
  bool settingsWindowVisible() const override { return settingsVisible; }
  void setMainLabel(std::string_view label, const std::string &text) override {
    labels[std::string(label)] = text;
  }
  void setAccountTitles(const std::string &name) override { calls.push_back("titles:" + name); }
  void setTwoLineAmount(bool two) override { calls.push_back(two ? "amount:2" : "amount:1"); }
  void setNotesShown(bool shown) override { calls.push_back(shown ? "notes:on" : "notes:off"); }
  void setQmpTimer(bool on) override { calls.push_back(on ? "qmp:on" : "qmp:off"); }
  void setCurrentPrinter(const std::string &name) override { calls.push_back("printer:" + name); }
  // Only the file name is logged, so pictures with the same name in different folders log alike.
  void setBackgroundPicture(const std::filesystem::path &file) override {
    calls.push_back("background:" + file.filename().string());
  }
  void renewAmount(const std::string &amount) override { calls.push_back("amount=" + amount); }
  void startFinancialProgram() override { calls.push_back("financial"); }
  void refillDateFormats() override { calls.push_back("dates"); }

  // Linear scan for an exact match; order and repeats in calls do not matter here.
  bool called(const std::string &call) const {
    for (const auto &c : calls)
      if (c == call)
        return true;
    return false;
  }
};

} // namespace qm::test
