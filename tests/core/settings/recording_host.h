/*
 * Test doubles for the settings code: RecordingHost stands in for the settings host and
 * RecordingForm for the settings form view. Each override either returns a public field the test
 * sets beforehand, stores what it was given, or appends a short tag to its own calls vector. A
 * test runs the settings code and then asks called() whether a tag appeared, and the two objects
 * keep separate logs.
 */
#pragma once
// An account and a settings window that only record what the settings told them.
#include "core/settings/settings_form_view.h"
#include "core/settings/settings_host.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace qm::test {

// Shared log: calls holds tags in the order they arrived, duplicates kept, and called() reports
// whether any entry equals the text exactly, so a prefix alone never matches.
struct CallLog {
  std::vector<std::string> calls;
  bool called(const std::string &call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

class RecordingHost : public settings::SettingsHost, public CallLog {
public:
  bool mainShown = false;
  // Keyed by label name; a label shown twice keeps only its latest text.
  std::map<std::string, std::string> labels;
  // Round-trips through chequeInProgress and setChequeInProgress without being logged.
  settings::ChequeTexts cheque;

  bool mainWindowShown() const override { return mainShown; }
  void showLabel(std::string_view label, const std::string &text) override {
    labels[std::string(label)] = text;
  }
  void accountNamed(const std::string &name) override { calls.push_back("titles:" + name); }
  // The ':' tag here and the '=' tag in renewAmount keep the two amount calls apart.
  void setTwoLineAmount(bool two) override { calls.push_back(two ? "amount:2" : "amount:1"); }
  void setNotesShown(bool shown) override { calls.push_back(shown ? "notes:on" : "notes:off"); }
  void setQmpWatch(bool on) override { calls.push_back(on ? "qmp:on" : "qmp:off"); }
  void colorsChanged() override { calls.push_back("colours"); }
  void setPrintSignature(const app::Picture &picture) override {
    calls.push_back("signature:" + picture.file.filename().string());
  }
  void clearPrintSignature() override { calls.push_back("signature:none"); }
  void setDisplaySignature(const std::filesystem::path &file) override {
    calls.push_back("shown signature:" + file.filename().string());
  }
  void clearDisplaySignature() override { calls.push_back("shown signature:none"); }
  void setBackgroundPicture(const std::filesystem::path &file) override {
    calls.push_back("background:" + file.filename().string());
  }
  void clearBackgroundPicture() override { calls.push_back("background:none"); }
  settings::ChequeTexts chequeInProgress() const override { return cheque; }
  void setChequeInProgress(const settings::ChequeTexts &texts) override { cheque = texts; }
  void renewAmount(const std::string &amount) override { calls.push_back("amount=" + amount); }
  void reformatCheckDate() override { calls.push_back("date"); }
  void startFinancialProgram() override { calls.push_back("financial"); }
  void reloadAfterSettings() override { calls.push_back("reload"); }
};

class RecordingForm : public settings::SettingsFormView, public CallLog {
public:
  bool isShown = false;

  bool shown() const override { return isShown; }
  void accountNamed(const std::string &name) override { calls.push_back("title:" + name); }
  void drawRegisterSample() override { calls.push_back("sample"); }
  void refillDateFormats() override { calls.push_back("dates"); }
  void showSignaturePreview(const std::filesystem::path &file) override {
    calls.push_back("preview:" + file.filename().string());
  }
  void clearSignaturePreview() override { calls.push_back("preview:none"); }
  void colorsChanged() override { calls.push_back("colours"); }
};

} // namespace qm::test
