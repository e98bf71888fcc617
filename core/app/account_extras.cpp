/*
 * Reads, queries, edits and writes an account's key=value settings, which are held in a sorted
 * map. A round trip is read, then set or erase, then write. The typed getters all go through
 * value().
 */
#include "core/app/account_extras.h"

#include "core/io/text_file.h"

#include <charconv>

namespace qm::app {

AccountExtras AccountExtras::read(const std::filesystem::path &file) {
  AccountExtras extras;
  const auto bytes = io::readFileBytes(file);
  // A missing or unreadable file gives an empty set, not an error.
  if (!bytes)
    return extras;
  for (const auto &line : io::splitLines(*bytes)) {
    const auto equals = line.find('=');
    // A line with no '=', or with '=' first, has no key and is skipped. Only the first '=' splits
    // the line, so a value may hold '='. For a repeated key the later line wins.
    if (equals != std::string::npos && equals > 0)
      extras.values_.insert_or_assign(line.substr(0, equals), line.substr(equals + 1));
  }
  return extras;
}

std::optional<std::string> AccountExtras::value(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end())
    return std::nullopt;
  return found->second;
}

std::string AccountExtras::text(std::string_view key, std::string_view fallback) const {
  return value(key).value_or(std::string(fallback));
}

long AccountExtras::number(std::string_view key, long fallback) const {
  const auto stored = value(key);
  if (!stored)
    return fallback;
  long result = 0;
  const char *end = stored->data() + stored->size();
  const auto [stop, error] = std::from_chars(stored->data(), end, result);
  // The whole value must be used up: "12x", an empty value or a number beyond the range of long
  // gives the fallback.
  return error == std::errc() && stop == end ? result : fallback;
}

bool AccountExtras::flag(std::string_view key, bool fallback) const {
  const auto stored = value(key);
  // A missing value compares unequal to both "1" and "0", so it falls through to the fallback.
  if (stored == "1")
    return true;
  if (stored == "0")
    return false;
  return fallback;
}

void AccountExtras::set(std::string_view key, std::string_view value) {
  std::string kept(value);
  for (char &c : kept)
    if (c == '\r' || c == '\n')
      c = ' ';
  values_.insert_or_assign(std::string(key), std::move(kept));
}

void AccountExtras::setNumber(std::string_view key, long value) {
  set(key, std::to_string(value));
}

void AccountExtras::setFlag(std::string_view key, bool on) {
  set(key, on ? "1" : "0");
}

void AccountExtras::erase(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end())
    values_.erase(found);
}

bool AccountExtras::write(const std::filesystem::path &file, std::string *error) const {
  std::string bytes;
  // The map keeps its keys sorted, so the lines come out in key order.
  for (const auto &[key, value] : values_)
    bytes += key + '=' + value + '\n';
  // With no settings and no readable file, nothing is written and the call succeeds. An existing
  // file is still rewritten, even with empty bytes.
  if (bytes.empty() && !io::readFileBytes(file))
    return true;
  return io::rewriteFileIfChanged(file, bytes, error);
}

} // namespace qm::app
