#include "core/cheque/booking_journal.h"

#include "core/app/account_lock.h"
#include "core/app/ascii_case.h"
#include "core/app/messages.h"
#include "core/cheque/booking_group.h"
#include "core/cheque/messages.h"
#include "core/io/folder_sync_group.h"
#include "core/io/text_file.h"
#include "core/io/text_form.h"
#include "core/register/register_record.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <span>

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

// The head of the notice about the bookings finished: "The booking of check number 1001 to
// Acme for $ 12.34", or "The bookings of the 3 checks numbered 1001 to 1003".
std::string bookingsNamed(std::span<const BookingJournal> bookings) {
  if (bookings.size() == 1)
    return std::string(msg::kCutOffBookingOf) + bookingNamed(bookings.front());
  const auto first = reg::parseRegisterLine(bookings.front().registerLine).number;
  const auto last = reg::parseRegisterLine(bookings.back().registerLine).number;
  std::string named = std::string(msg::kCutOffBookingsOfThe) + std::to_string(bookings.size()) +
                      " " + app::lowerAscii(bookings.front().documentWord) + "s";
  if (!first.empty() && !last.empty())
    named += std::string(msg::kCutOffNumbered) + first + std::string(msg::kCutOffTo) + last;
  return named;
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

// The last of the bookings that rewrites `file` (the balance or the settings), or none.
const JournalRewrite *lastRewrite(std::span<const BookingJournal> journals,
                                  std::optional<JournalRewrite> BookingJournal::*file) {
  for (auto it = journals.rbegin(); it != journals.rend(); ++it)
    if ((*it).*file)
      return &*((*it).*file);
  return nullptr;
}

// Writes what the journals say is missing: the register lines of `unwritten`, the first of
// them in the register `state` found; the balance and the settings as the last booking left
// them. False, with `error` set, when a write failed.
bool finish(std::span<const BookingJournal> journals, std::span<const BookingJournal> unwritten,
            RegisterState state, bool &wroteAny, std::string &error) {
  io::FolderSyncGroup group;
  if (state == RegisterState::CutShort) {
    const auto &first = unwritten.front();
    std::error_code ec;
    fs::resize_file(first.registerFile, first.registerSize, ec);
    if (ec) {
      error = "Cannot write " + first.registerFile.string() + ": " + ec.message();
      return false;
    }
  }
  for (const auto &journal : unwritten) {
    wroteAny = true;
    if (!io::appendTextLine(journal.registerFile, journal.registerLine, &error))
      return false;
  }
  for (const auto file : {&BookingJournal::balance, &BookingJournal::settings}) {
    const auto *rewrite = lastRewrite(journals, file);
    if (rewrite == nullptr)
      continue;
    const auto held = io::readFileBytes(rewrite->file);
    if (held && *held == rewrite->bytes)
      continue;
    wroteAny = true;
    if (!io::rewriteFile(rewrite->file, rewrite->bytes, &error))
      return false;
  }
  return group.finish(&error);
}

// A journal file holds the entries of one booking, or of a run of them (see booking_group.h),
// each ending in its end line; after the last whole one, the beginning of the next may follow,
// cut off in its own writing.
struct JournalEntries {
  std::vector<std::string_view> whole;
  std::string_view cutOff;
};

JournalEntries entriesOf(std::string_view bytes) {
  JournalEntries entries;
  std::size_t start = 0;
  for (std::size_t at = 0;;) {
    const auto end = bytes.find("\r\n", at);
    if (end == std::string_view::npos)
      break;
    if (bytes.substr(at, end - at) == kEnd) {
      entries.whole.push_back(bytes.substr(start, end + 2 - start));
      start = end + 2;
    }
    at = end + 2;
  }
  entries.cutOff = bytes.substr(start);
  return entries;
}

// The bookings of the journal, or none when any entry is unreadable or of another register.
std::optional<std::vector<BookingJournal>> readJournals(const JournalEntries &entries,
                                                        const fs::path &registerFile) {
  if (!entries.cutOff.empty() && !isCutOffJournal(entries.cutOff))
    return std::nullopt;
  std::vector<BookingJournal> journals;
  for (const auto entry : entries.whole) {
    auto journal = readJournal(entry, registerFile.parent_path());
    if (!journal || journal->registerFile != registerFile)
      return std::nullopt;
    journals.push_back(std::move(*journal));
  }
  return journals;
}

// The booking a run was at when it was cut off: the last one that found the register no
// longer than it is now. The bookings before it had all written their lines.
std::size_t bookingCutOff(std::span<const BookingJournal> journals, const fs::path &registerFile) {
  std::error_code ec;
  const auto size = fs::exists(registerFile, ec) ? fs::file_size(registerFile, ec) : 0;
  std::size_t at = journals.size();
  while (at > 0 && (ec || journals[at - 1].registerSize > size))
    --at;
  return at == 0 ? journals.size() : at - 1;
}

} // namespace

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
  const fs::path file = app::journalFileOf(journal.registerFile);
  auto *group = BookingGroup::current();
  if (group == nullptr)
    return io::overwriteFile(file, journalBytes(journal), error);
  std::vector<fs::path> files = {journal.registerFile};
  for (const auto *rewrite : {&journal.balance, &journal.settings})
    if (*rewrite)
      files.push_back((*rewrite)->file);
  return group->addEntry(file, journalBytes(journal), files, error);
}

void endBooking(const fs::path &registerFile, bool whole) {
  if (auto *group = BookingGroup::current())
    group->bookingDone(whole);
  else
    clearJournal(registerFile);
}

void clearJournal(const fs::path &registerFile) {
  std::error_code ec;
  fs::resize_file(app::journalFileOf(registerFile), 0, ec);
}

CutOffBooking completeCutOffBooking(const fs::path &registerFile, app::Prompter &prompter) {
  const fs::path journalFile = app::journalFileOf(registerFile);
  std::error_code ec;
  if (!fs::exists(journalFile, ec))
    return CutOffBooking::None;
  const auto bytes = io::readFileBytes(journalFile);
  if (bytes && bytes->empty())
    return CutOffBooking::None;
  const auto journals = bytes ? readJournals(entriesOf(*bytes), registerFile) : std::nullopt;
  if (!journals)
    return left(prompter, journalFile, msg::kCutOffUnreadable, CutOffBooking::Unreadable);
  if (journals->empty()) {
    clearJournal(registerFile);
    return CutOffBooking::Discarded;
  }
  const std::size_t at = bookingCutOff(*journals, registerFile);
  const RegisterState state =
      at < journals->size() ? registerState((*journals)[at]) : RegisterState::Changed;
  if (state == RegisterState::Changed)
    return left(prompter, journalFile, msg::kCutOffRegisterChanged, CutOffBooking::RegisterChanged);

  const std::span<const BookingJournal> all(*journals);
  const auto unwritten = all.subspan(state == RegisterState::Holds ? at + 1 : at);
  // Named: the bookings whose lines are missing, or the last one when only its other files are.
  const auto named = unwritten.empty() ? all.last(1) : unwritten;
  const bool several = named.size() > 1;
  const std::string booking = bookingsNamed(named);
  bool wroteAny = false;
  std::string error;
  if (!finish(all, unwritten, state, wroteAny, error)) {
    tell(prompter,
         booking + std::string(several ? msg::kCutOffAllNotCompleted : msg::kCutOffNotCompleted) +
             error + lineEnd() + lineEnd() + std::string(msg::kCutOffTryAgain),
         app::MsgIcon::Exclamation, msg::kCutOffLeftId);
    return CutOffBooking::NotWritten;
  }
  // Emptied before the user is told: a run stopped in between tells nothing twice.
  clearJournal(registerFile);
  if (!wroteAny)
    return CutOffBooking::AlreadyComplete;
  std::string text =
      booking + std::string(several ? msg::kCutOffAllCompleted : msg::kCutOffCompleted);
  if (const auto *balance = lastRewrite(all, &BookingJournal::balance);
      balance && !balance->after.empty())
    text += std::string(msg::kCutOffBalance) + balance->after;
  if (const auto *settings = lastRewrite(all, &BookingJournal::settings);
      settings && !settings->after.empty())
    text += std::string(msg::kCutOffNextNumber) + settings->after;
  tell(prompter, text + ".", app::MsgIcon::Information, msg::kCutOffCompletedId);
  return CutOffBooking::Completed;
}

} // namespace qm::cheque
