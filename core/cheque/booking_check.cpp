#include "core/cheque/booking_check.h"

#include "core/app/ascii_case.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/cheque/messages.h"
#include "core/cheque/print_flow.h"
#include "core/io/text_form.h"
#include "core/register/register_record.h"

#include <algorithm>
#include <fstream>

namespace qm::cheque {
namespace {
namespace fs = std::filesystem;

// The number of the last cheque or void of the register file, in file order, or nothing
// when it holds none or cannot be read. The check runs before every cheque, and registers
// grow to many thousands of lines, so the file is read from its end, a block at a time,
// until such a record is found: mostly the last line, however long the register. The file
// itself is read every time, so a register changed by another copy of the program or put
// back from a backup is seen as it is now. Lines are found and read as the register's own
// reader finds them (CR LF, LF or a lone CR; blank lines hold no record; the file's form).
std::optional<std::string> lastNumberedRecord(const fs::path &registerFile) {
  std::error_code ec;
  if (!fs::is_regular_file(registerFile, ec))
    return std::nullopt;
  const io::TextForm form = io::textFormOfFile(registerFile).value_or(io::TextForm::Cp1252);
  std::ifstream in(registerFile, std::ios::binary | std::ios::ate);
  if (!in)
    return std::nullopt;
  std::streamoff start = in.tellg(); // where `tail` begins in the file
  if (start < 0)
    return std::nullopt;
  const auto textStart = static_cast<std::streamoff>(io::markOf(form).size());
  std::string tail;       // the bytes from `start` to the end of the file
  std::size_t unread = 0; // the bytes of `tail` before this were not looked at yet
  for (std::streamoff block = 4096; start > textStart; block *= 2) {
    const std::streamoff from = std::max<std::streamoff>(textStart, start - block);
    std::string bytes(static_cast<std::size_t>(start - from), '\0');
    in.seekg(from);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
      return std::nullopt;
    unread += bytes.size();
    tail.insert(0, bytes);
    start = from;
    // The first line of the tail may have begun before it, unless the tail is the file.
    std::size_t first = 0;
    if (start > textStart) {
      first = tail.find_first_of("\r\n");
      if (first >= unread)
        continue;
      ++first;
    }
    std::size_t end = unread;
    while (end > first) {
      const std::size_t cut = tail.find_last_of("\r\n", end - 1);
      const std::size_t begin = cut == std::string::npos || cut < first ? first : cut + 1;
      const std::string_view line(tail.data() + begin, end - begin);
      end = begin == first ? first : begin - 1;
      if (line.find_first_not_of(" \t") == std::string_view::npos)
        continue;
      const bool ascii = std::none_of(line.begin(), line.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
      const auto record =
          ascii ? reg::parseRegisterLine(line) : reg::parseRegisterLine(io::decodeLine(line, form));
      const auto kind = reg::kindOf(record);
      if (kind == reg::RecordKind::Cheque || kind == reg::RecordKind::Void)
        return app::trimBlanks(record.number);
    }
    unread = first == 0 ? 0 : first - 1;
  }
  return std::nullopt;
}

} // namespace

std::optional<std::string> bookingCheck(const std::filesystem::path &registerFile,
                                        std::string_view nextNumber,
                                        std::string_view documentWord) {
  // A number that the flow leaves as it is ("0", empty, text) is expected to repeat: only
  // one that advances after each booking can show a booking cut off before its number.
  if (!nextChequeNumber(std::string(nextNumber)))
    return std::nullopt;
  const auto lastNumber = lastNumberedRecord(registerFile);
  const std::string next = app::trimBlanks(std::string(nextNumber));
  if (!lastNumber || *lastNumber != next)
    return std::nullopt;
  const std::string word = app::lowerAscii(documentWord);
  const std::string br(app::msg::kCrLf);
  return std::string(msg::kBookedNumberHead) + word + " number " + next +
         std::string(msg::kBookedNumberMiddle) + br + std::string(msg::kBookedNumberTail);
}

} // namespace qm::cheque
