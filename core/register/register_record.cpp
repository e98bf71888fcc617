#include "core/register/register_record.h"

#include "core/app/numbers.h"
#include "core/app/text_fields.h"
#include "core/io/cp1252.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/register/messages.h"

#include <algorithm>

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
  std::string packed;
  packed.reserve(amountText.size());
  for (char c : amountText)
    if (c != ' ')
      packed += c;
  const auto value = app::parseNumber(app::dropLeadingChars(packed, currencyMark), locale);
  if (!value)
    return std::nullopt;
  return value->toCents();
}

RegisterRecord parseRegisterLine(std::string_view line) {
  auto fields = io::readRecord(line, 5);
  return {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]),
          std::move(fields[4])};
}

std::string registerLine(const RegisterRecord &record) {
  return io::writeRecord({record.number, record.date, record.payee, record.memo, record.amount});
}

std::optional<std::size_t>
readRegisterFile(const std::filesystem::path &path,
                 const std::function<void(RegisterRecord &&record)> &take) {
  const auto bytes = io::readFileBytes(path);
  if (!bytes)
    return std::nullopt;
  // Registers grow to many thousands of lines, so lines are read in place and only those
  // with characters beyond ASCII are converted from Windows-1252.
  std::size_t count = 0;
  const std::string_view all(*bytes);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = start;
    while (end < all.size() && all[end] != '\r' && all[end] != '\n')
      ++end;
    const std::string_view line = all.substr(start, end - start);
    start = end + (all.substr(end, 2) == "\r\n" ? 2 : 1);
    if (line.find_first_not_of(" \t") == std::string_view::npos)
      continue;
    const bool ascii = std::all_of(line.begin(), line.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    take(ascii ? parseRegisterLine(line) : parseRegisterLine(io::cp1252ToUtf8(line)));
    ++count;
  }
  return count;
}

} // namespace qm::reg
