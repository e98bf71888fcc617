#include "core/register/register_record.h"

#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/io/text_form.h"
#include "core/register/messages.h"

#include <array>
#include <cstring>

namespace qm::reg {

RecordKind kindOf(const RegisterRecord &record) {
  if (record.payee.find("VOID") != std::string::npos)
    return RecordKind::Void;
  if (record.number.find('D') != std::string::npos)
    return RecordKind::Deposit;
  if (record.payee.find(msg::kManualMarker) != std::string::npos)
    return RecordKind::Manual;
  return RecordKind::Cheque;
}

std::string_view kindWord(RecordKind kind) {
  switch (kind) {
  case RecordKind::Void:
    return "void";
  case RecordKind::Deposit:
    return "deposit";
  case RecordKind::Manual:
    return "manual";
  case RecordKind::Cheque:
    break;
  }
  return "cheque";
}

std::optional<std::int64_t> amountCents(std::string_view amountText, std::string_view currencyMark,
                                        const app::Locale &locale) {
  // Every register line's amount is read at each load: an amount of usual length is packed
  // on the stack.
  char shortText[64];
  std::string longText;
  char *packed = shortText;
  if (amountText.size() > sizeof shortText) {
    longText.resize(amountText.size());
    packed = longText.data();
  }
  std::size_t size = 0;
  for (char c : amountText)
    if (c != ' ')
      packed[size++] = c;
  return app::parseCents(app::afterLeadingChars({packed, size}, currencyMark), locale);
}

RegisterRecord parseRegisterLine(std::string_view line) {
  std::array<std::string_view, 5> fields;
  io::readRecordViews(line, fields);
  return {std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
          std::string(fields[3]), std::string(fields[4])};
}

std::string registerLine(const RegisterRecord &record) {
  return io::writeRecord({record.number, record.date, record.payee, record.memo, record.amount});
}

namespace {

// Whether every byte is below 0x80, tested eight bytes at a time.
bool isAscii(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  std::uint64_t seen = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    seen |= word;
  }
  for (; i < text.size(); ++i)
    seen |= static_cast<unsigned char>(text[i]);
  return (seen & kHighBits) == 0;
}

} // namespace

std::optional<std::size_t>
readRegisterFile(const std::filesystem::path &path,
                 const std::function<void(RegisterRecord &&record)> &take) {
  const auto bytes = io::readFileBytes(path);
  if (!bytes)
    return std::nullopt;
  // Registers grow to many thousands of lines, so the file is read in one pass over its
  // bytes: lines are found with the library's vectorised search, their fields are read in
  // place, and only lines with characters beyond ASCII are converted from the file's form.
  const io::TextForm form = io::textFormOf(*bytes);
  const std::string_view text = io::withoutMark(*bytes);
  std::size_t count = 0;
  const char *at = text.data();
  const char *const end = at + text.size();
  while (at < end) {
    // A line ends at CR LF, LF or a lone CR. The CR is looked for before the LF only, so a
    // file without CRs is not searched to its end for each line.
    const char *lineEnd = static_cast<const char *>(std::memchr(at, '\n', end - at));
    if (lineEnd == nullptr)
      lineEnd = end;
    if (const void *cr = std::memchr(at, '\r', lineEnd - at))
      lineEnd = static_cast<const char *>(cr);
    const std::string_view line(at, static_cast<std::size_t>(lineEnd - at));
    at = lineEnd + (lineEnd + 1 < end && lineEnd[0] == '\r' && lineEnd[1] == '\n' ? 2 : 1);
    if (line.find_first_not_of(" \t") == std::string_view::npos)
      continue;
    take(isAscii(line) ? parseRegisterLine(line) : parseRegisterLine(io::decodeLine(line, form)));
    ++count;
  }
  return count;
}

std::string_view columnText(const RegisterRecord &record, int column) {
  switch (column) {
  case 1:
    return record.number;
  case 2:
    return record.date;
  case 3:
    return record.payee;
  case 4:
    return record.memo;
  default:
    return record.amount;
  }
}

} // namespace qm::reg
