#include "core/cheque/booking_journal.h"

#include "core/app/ascii_case.h"
#include "core/app/messages.h"
#include "core/cheque/messages.h"
#include "core/io/folder_sync_group.h"
#include "core/io/text_file.h"
#include "core/io/text_form.h"
#include "core/register/register_record.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace qm::cheque {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kHeader = "Quillmark booking journal 1";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kHex = "0123456789ABCDEF";
// In the order journalBytes writes them.
constexpr std::string_view kKeys[] = {"document",      "register",      "register.size",
                                      "register.line", "balance",       "balance.before",
                                      "balance.after", "balance.bytes", "settings",
                                      "next.before",   "next.after",    "settings.bytes"};

// Values are kept on one line of plain ASCII: '%', line ends and every byte outside the
// printable ASCII become %XX, so that a file's bytes come back exactly.
std::string escaped(std::string_view value) {
  std::string out;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '%') {
      out += c;
      continue;
    }
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

std::optional<std::string> unescaped(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '%') {
      out += value[i];
      continue;
    }
    const auto high = i + 2 < value.size() ? kHex.find(value[i + 1]) : std::string_view::npos;
    const auto low = high != std::string_view::npos ? kHex.find(value[i + 2]) : high;
    if (low == std::string_view::npos)
      return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

void addLine(std::string &out, std::string_view key, std::string_view value) {
  out += key;
  out += '=';
  out += escaped(value);
  out += "\r\n";
}

void addRewrite(std::string &out, std::string_view name, std::string_view what,
                const std::optional<JournalRewrite> &rewrite) {
  if (!rewrite)
    return;
  addLine(out, name, rewrite->file.filename().string());
  addLine(out, std::string(what) + ".before", rewrite->before);
  addLine(out, std::string(what) + ".after", rewrite->after);
  addLine(out, std::string(name) + ".bytes", rewrite->bytes);
}

// Whether `line` is a line journalBytes writes after the keys before `next`, or when it is not
// `whole` the beginning of one; `next` moves past its key.
bool beginsJournalLine(std::string_view line, bool whole, std::size_t &next) {
  const auto eq = line.find('=');
  const std::string_view key = line.substr(0, eq);
  const auto fits = [&](std::string_view known) {
    return eq == std::string_view::npos ? !whole && known.starts_with(key) : known == key;
  };
  while (next < std::size(kKeys) && !fits(kKeys[next]))
    ++next;
  if (next == std::size(kKeys))
    return false;
  ++next;
  if (eq == std::string_view::npos)
    return true;
  std::string value(line.substr(eq + 1));
  if (!std::ranges::all_of(value, [](char c) { return c >= 0x20 && c < 0x7F; }))
    return false;
  // A value cut inside one of its %XX is made whole with zeros to be checked.
  if (!whole)
    value += "00";
  return unescaped(value).has_value();
}

using Fields = std::map<std::string, std::string, std::less<>>;

// A bare file name: a journal names only files of its own folder, whatever its bytes say.
std::optional<fs::path> fileIn(const fs::path &folder, const std::string &name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    return std::nullopt;
  return folder / name;
}

// All four fields of a rewrite or none; nothing at all when only some are there.
std::optional<std::optional<JournalRewrite>> rewriteFrom(Fields &fields, const fs::path &folder,
                                                         const std::string &name,
                                                         const std::string &what) {
  const std::string keys[] = {name, what + ".before", what + ".after", name + ".bytes"};
  std::size_t found = 0;
  for (const auto &key : keys)
    found += fields.count(key);
  if (found == 0)
    return std::optional<JournalRewrite>();
  const auto file = found == 4 ? fileIn(folder, fields[keys[0]]) : std::nullopt;
  if (!file)
    return std::nullopt;
  return std::optional<JournalRewrite>(
      JournalRewrite{*file, fields[keys[1]], fields[keys[2]], fields[keys[3]]});
}

std::size_t countOf(const std::optional<JournalRewrite> &rewrite) {
  return rewrite ? 4 : 0;
}

std::string lineEnd() {
  return std::string(app::msg::kCrLf);
}

// How the register stands against the booking's line.
enum class RegisterState {
  AsBefore, // the line is still to be appended
  CutShort, // part of the line was appended: cut back to the size before, then append
  Holds,    // the line is there whole
  Changed,  // something else: nothing may be written
};

RegisterState registerState(const BookingJournal &journal) {
  std::error_code ec;
  const bool exists = fs::exists(journal.registerFile, ec);
  const auto held =
      exists ? io::readFileBytes(journal.registerFile) : std::optional<std::string>(std::string());

  if (!held || held->size() < journal.registerSize)
    return RegisterState::Changed;
  if (held->size() == journal.registerSize)
    return RegisterState::AsBefore;
  // The booking appended to the register in its own form, after a line end of its own when
  // the register ended mid-line; a line its form could not hold made the register UTF-8 whole.
  const std::string line = io::encodeLine(journal.registerLine, io::textFormOf(*held)) + "\r\n";
  if (held->ends_with(line))
    return RegisterState::Holds;
  const std::string_view added = std::string_view(*held).substr(journal.registerSize);
  if (line.starts_with(added) || ("\r\n" + line).starts_with(added))
    return RegisterState::CutShort;
  return RegisterState::Changed;
}

// "check number 1001 to Acme for $ 12.34", or "the void of check number 1001".
std::string bookingNamed(const BookingJournal &journal) {
  const auto record = reg::parseRegisterLine(journal.registerLine);
  const std::string numbered =
      app::lowerAscii(journal.documentWord) + std::string(msg::kCutOffNumber) + record.number;
  if (reg::kindOf(record) == reg::RecordKind::Void)
    return std::string(msg::kCutOffVoidOf) + numbered;
  return numbered + std::string(msg::kCutOffTo) + record.payee + std::string(msg::kCutOffFor) +
         record.amount;
}

void tell(app::Prompter &prompter, const std::string &text, app::MsgIcon icon,
          std::string_view id) {
  prompter.message({.text = text,
                    .title = std::string(app::msg::kAppTitle),
                    .icon = icon,
                    .buttons = app::MsgButtons::Ok,
                    .id = id});
}

CutOffBooking left(app::Prompter &prompter, const fs::path &journalFile, std::string_view why,
                   CutOffBooking outcome) {
  tell(prompter,
       std::string(msg::kCutOffFile) + journalFile.string() + std::string(why) + lineEnd() +
           lineEnd() + std::string(msg::kCutOffLeft),
       app::MsgIcon::Exclamation, msg::kCutOffLeftId);
  return outcome;
}

// Writes what the journal says is missing. False, with `error` set, when a write failed.
bool finish(const BookingJournal &journal, RegisterState state, bool &wroteAny,
            std::string &error) {
  io::FolderSyncGroup group;
  if (state == RegisterState::CutShort) {
    std::error_code ec;
    fs::resize_file(journal.registerFile, journal.registerSize, ec);
    if (ec) {
      error = "Cannot write " + journal.registerFile.string() + ": " + ec.message();
      return false;
    }
  }
  if (state != RegisterState::Holds) {
    wroteAny = true;
    if (!io::appendTextLine(journal.registerFile, journal.registerLine, &error))
      return false;
  }
  for (const auto *rewrite : {&journal.balance, &journal.settings}) {
    if (!*rewrite)
      continue;
    const auto held = io::readFileBytes((*rewrite)->file);
    if (held && *held == (*rewrite)->bytes)
      continue;
    wroteAny = true;
    if (!io::rewriteFile((*rewrite)->file, (*rewrite)->bytes, &error))
      return false;
  }
  return group.finish(&error);
}

} // namespace

fs::path journalFileOf(const fs::path &registerFile) {
  fs::path journal = registerFile;
  journal += ".journal";
  return journal;
}

std::string journalBytes(const BookingJournal &journal) {
  std::string out(kHeader);
  out += "\r\n";
  addLine(out, "document", journal.documentWord);
  addLine(out, "register", journal.registerFile.filename().string());
  addLine(out, "register.size", std::to_string(journal.registerSize));
  addLine(out, "register.line", journal.registerLine);
  addRewrite(out, "balance", "balance", journal.balance);
  addRewrite(out, "settings", "next", journal.settings);
  out += kEnd;
  out += "\r\n";
  return out;
}

std::optional<BookingJournal> readJournal(std::string_view bytes, const fs::path &folder) {
  const auto lines = io::splitLines(bytes);
  if (!bytes.ends_with("\r\n") || lines.size() < 2 || lines.front() != kHeader ||
      lines.back() != kEnd)
    return std::nullopt;
  Fields fields;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const auto eq = lines[i].find('=');
    if (eq == std::string::npos)
      return std::nullopt;
    auto value = unescaped(std::string_view(lines[i]).substr(eq + 1));
    if (!value || !fields.emplace(lines[i].substr(0, eq), std::move(*value)).second)
      return std::nullopt;
  }
  BookingJournal journal;
  const auto take = [&fields](std::string_view key, std::string &into) {
    const auto it = fields.find(key);
    if (it == fields.end())
      return false;
    into = it->second;
    fields.erase(it);
    return true;
  };
  std::string registerName, size;
  if (!take("document", journal.documentWord) || !take("register", registerName) ||
      !take("register.size", size) || !take("register.line", journal.registerLine))
    return std::nullopt;
  const auto registerFile = fileIn(folder, registerName);
  const auto [end, problem] =
      std::from_chars(size.data(), size.data() + size.size(), journal.registerSize);
  if (!registerFile || problem != std::errc() || end != size.data() + size.size())
    return std::nullopt;
  journal.registerFile = *registerFile;
  auto balance = rewriteFrom(fields, folder, "balance", "balance");
  auto settings = rewriteFrom(fields, folder, "settings", "next");
  if (!balance || !settings || fields.size() != countOf(*balance) + countOf(*settings))
    return std::nullopt;
  journal.balance = std::move(*balance);
  journal.settings = std::move(*settings);
  return journal;
}

bool isCutOffJournal(std::string_view bytes) {
  std::size_t next = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    const auto end = bytes.find("\r\n", start);
    const bool whole = end != std::string_view::npos;
    std::string_view line = bytes.substr(start, whole ? end - start : std::string_view::npos);
    if (!whole && line.ends_with('\r'))
      line.remove_suffix(1);
    const bool fits =
        start == 0 ? (whole ? line == kHeader : kHeader.starts_with(line))
                   : (!whole && kEnd.starts_with(line)) || beginsJournalLine(line, whole, next);
    if (!fits)
      return false;
    start = whole ? end + 2 : bytes.size();
  }
  return !bytes.empty();
}

bool writeJournal(const BookingJournal &journal, std::string *error) {
  return io::overwriteFile(journalFileOf(journal.registerFile), journalBytes(journal), error);
}

void clearJournal(const fs::path &registerFile) {
  std::error_code ec;
  fs::resize_file(journalFileOf(registerFile), 0, ec);
}

CutOffBooking completeCutOffBooking(const fs::path &registerFile, app::Prompter &prompter) {
  const fs::path journalFile = journalFileOf(registerFile);
  std::error_code ec;
  if (!fs::exists(journalFile, ec))
    return CutOffBooking::None;
  const auto bytes = io::readFileBytes(journalFile);
  if (bytes && bytes->empty())
    return CutOffBooking::None;
  if (bytes && isCutOffJournal(*bytes)) {
    clearJournal(registerFile);
    return CutOffBooking::Discarded;
  }
  const auto journal = bytes ? readJournal(*bytes, registerFile.parent_path()) : std::nullopt;
  if (!journal || journal->registerFile != registerFile)
    return left(prompter, journalFile, msg::kCutOffUnreadable, CutOffBooking::Unreadable);
  const RegisterState state = registerState(*journal);
  if (state == RegisterState::Changed)
    return left(prompter, journalFile, msg::kCutOffRegisterChanged, CutOffBooking::RegisterChanged);

  const std::string booking = std::string(msg::kCutOffBookingOf) + bookingNamed(*journal);
  bool wroteAny = false;
  std::string error;
  if (!finish(*journal, state, wroteAny, error)) {
    tell(prompter,
         booking + std::string(msg::kCutOffNotCompleted) + error + lineEnd() + lineEnd() +
             std::string(msg::kCutOffTryAgain),
         app::MsgIcon::Exclamation, msg::kCutOffLeftId);
    return CutOffBooking::NotWritten;
  }
  // Emptied before the user is told: a run stopped in between tells nothing twice.
  clearJournal(registerFile);
  if (!wroteAny)
    return CutOffBooking::AlreadyComplete;
  std::string text = booking + std::string(msg::kCutOffCompleted);
  if (journal->balance && !journal->balance->after.empty())
    text += std::string(msg::kCutOffBalance) + journal->balance->after;
  if (journal->settings && !journal->settings->after.empty())
    text += std::string(msg::kCutOffNextNumber) + journal->settings->after;
  tell(prompter, text + ".", app::MsgIcon::Information, msg::kCutOffCompletedId);
  return CutOffBooking::Completed;
}

} // namespace qm::cheque
