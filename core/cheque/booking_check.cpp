#include "core/cheque/booking_check.h"

#include "core/app/ascii_case.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/cheque/messages.h"
#include "core/cheque/print_flow.h"
#include "core/register/register_record.h"

#include <cctype>

namespace qm::cheque {

std::optional<std::string> bookingCheck(const std::filesystem::path &registerFile,
                                        std::string_view nextNumber,
                                        std::string_view documentWord) {
  // A number that the flow leaves as it is ("0", empty, text) is expected to repeat: only
  // one that advances after each booking can show a booking cut off before its number.
  if (!nextChequeNumber(std::string(nextNumber)))
    return std::nullopt;
  std::optional<std::string> lastNumber;
  reg::readRegisterFile(registerFile, [&](reg::RegisterRecord &&record) {
    const auto kind = reg::kindOf(record);
    if (kind == reg::RecordKind::Cheque || kind == reg::RecordKind::Void)
      lastNumber = app::trimBlanks(record.number);
  });
  const std::string next = app::trimBlanks(std::string(nextNumber));
  if (!lastNumber || *lastNumber != next)
    return std::nullopt;
  const std::string word = app::lowerAscii(documentWord);
  const std::string br(app::msg::kCrLf);
  return std::string(msg::kBookedNumberHead) + word + " number " + next +
         std::string(msg::kBookedNumberMiddle) + br + std::string(msg::kBookedNumberTail);
}

} // namespace qm::cheque
