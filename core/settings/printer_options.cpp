/*
 * Reads and writes printer.set, the six shared printer options, moving them between the file,
 * printerOptions and the prOpt check boxes. The file is a list of numbers separated by blanks,
 * commas or line breaks. Reading fills as many options as there are items. Writing replaces the
 * file, or deletes it when every option is 0.
 */
#include "core/settings/printer_options.h"

#include "core/io/text_file.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace qm::settings {
namespace fs = std::filesystem;
namespace {

ControlName optionName(std::size_t i) {
  static constexpr ControlName kOptions[] = {"prOpt1", "prOpt2", "prOpt3",
                                             "prOpt4", "prOpt5", "prOpt6"};
  // i must be below six; both callers keep it under printerOptions' size.
  return kOptions[i];
}

// The items of the file as the line-input statement reads numbers: blanks, commas and line
// breaks separate them.
std::vector<std::string> items(std::string_view bytes) {
  std::vector<std::string> out;
  std::string item;
  for (const char c : bytes) {
    if (c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t') {
      if (!item.empty())
        out.push_back(std::move(item));
      item.clear();
    } else {
      item += c;
    }
  }
  // " 1 \r\n 0 \r\n" gives {"1", "0"}; runs of separators produce no empty items.
  if (!item.empty())
    out.push_back(item);
  return out;
}

} // namespace

void readPrinterOptions(SettingsStore &store, const fs::path &dataFolder) {
  const auto bytes = io::readFileBytes(dataFolder / kPrinterSetFile);
  if (!bytes)
    return;
  const auto values = items(*bytes);
  for (std::size_t i = 0; i < store.printerOptions.size() && i < values.size(); ++i) {
    const auto &item = values[i];
    const bool digits = std::all_of(item.begin(), item.end(), [](char c) {
      return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-';
    });
    // Items longer than nine characters are passed over, so the number fits in an int.
    if (!digits || item.size() > 9)
      continue;
    store.printerOptions[i] = std::stoi(item);
    // Any non-zero value ticks the box.
    store.setCheck(optionName(i), store.printerOptions[i] == 0 ? 0 : 1);
  }
}

bool writePrinterOptions(SettingsStore &store, const fs::path &dataFolder) {
  bool any = false;
  for (std::size_t i = 0; i < store.printerOptions.size(); ++i) {
    store.printerOptions[i] = store.check(optionName(i));
    any = any || store.printerOptions[i] != 0;
  }
  const fs::path file = dataFolder / kPrinterSetFile;
  if (!any) {
    std::error_code ec;
    fs::remove(file, ec);
    // Removing a file that is not there is not an error, so all-zero options with no file return
    // true.
    return !ec;
  }
  std::string bytes;
  for (const int value : store.printerOptions)
    bytes += " " + std::to_string(value) + " \r\n";
  return io::rewriteFileIfChanged(file, bytes);
}

} // namespace qm::settings
