#pragma once
// Settings of features the account's original files have no place for: a date style, where
// an added field prints, the sheet's cheque places and the like. They live in Extras<n>.ini
// beside the original files, so that those keep their form byte for byte and the Converter
// and older copies of the program never meet a line they do not know; an account that never
// turns such a feature on has no such file. Each feature names its keys with a prefix of its
// own ("date.", "sheet.", ...).
//
// The file is UTF-8 text, one "key=value" line a setting, in the order of the keys. Lines of
// any other form are passed over when reading, so a file edited by hand still opens.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qm::app {

class AccountExtras {
public:
  // The file's settings; none when it is missing or cannot be read.
  static AccountExtras read(const std::filesystem::path &file);

  std::optional<std::string> value(std::string_view key) const;
  std::string text(std::string_view key, std::string_view fallback = {}) const;
  // A whole number, or the fallback when the value is missing or not a number.
  long number(std::string_view key, long fallback) const;
  // "1" or "0"; anything else gives the fallback.
  bool flag(std::string_view key, bool fallback) const;

  // A line break in the value would start a line of its own in the file: it becomes a blank.
  void set(std::string_view key, std::string_view value);
  void setNumber(std::string_view key, long value);
  void setFlag(std::string_view key, bool on);
  void erase(std::string_view key);

  // Writes the settings through the safe rewrite. A file that already holds them is left as it
  // is, and no file is made for no settings.
  bool write(const std::filesystem::path &file, std::string *error = nullptr) const;

  bool operator==(const AccountExtras &) const = default;

private:
  std::map<std::string, std::string, std::less<>> values_;
};

} // namespace qm::app
