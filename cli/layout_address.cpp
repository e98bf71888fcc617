/*
 * Parses the layout address arguments into a copy of the editor's address placement, stores and
 * saves it, then prints the placement as the editor then holds it. Arguments are applied in order,
 * so a repeated key keeps its last value. An argument without '=', or one whose key or value take
 * refuses, ends the command with the usage text before anything is stored. With no arguments it
 * only prints.
 */
#include "cli/layout_address.h"

#include "core/app/numbers.h"
#include "core/layout/layout_record.h"

#include <charconv>
#include <optional>
#include <ostream>

namespace qm::cli {
namespace {

// Inches with a dot, as thousandths of an inch.
std::optional<long> milsOf(const std::string &text) {
  return app::plainDecimal(text, '.', 3);
}

std::optional<long> wholeNumber(const std::string &text) {
  long value = 0;
  const char *end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Both the error code and the stop pointer are checked, so empty, overflowing and trailing text
  // all give nothing: for "12pt" parsing stops before 'p', stop differs from end, and the value is
  // refused.
  return error == std::errc() && stop == end ? std::optional<long>(value) : std::nullopt;
}

std::optional<bool> onOff(const std::string &text) {
  if (text == "on" || text == "1" || text == "yes")
    return true;
  if (text == "off" || text == "0" || text == "no")
    return false;
  return std::nullopt;
}

// One KEY=VALUE into the placement; false when the key or the value is not taken.
bool take(layout::AddressPlacement &placement, const std::string &key, const std::string &value) {
  if (key == "print") {
    const auto on = onOff(value);
    // An unreadable value leaves the field as it was; the false return still makes the caller
    // refuse the whole command.
    placement.print = on.value_or(placement.print);
    return on.has_value();
  }
  if (key == "font") {
    placement.fontName = value;
    return true;
  }
  if (key == "size") {
    const auto size = wholeNumber(value);
    placement.fontSize = size.value_or(placement.fontSize);
    return size.has_value();
  }
  // Any other key leaves target null, so milsOf is not called, mils stays empty and the key is
  // refused.
  long *const target = key == "x-start"   ? &placement.xStart
                       : key == "x-end"   ? &placement.xEnd
                       : key == "y"       ? &placement.y
                       : key == "spacing" ? &placement.spacing
                                          : nullptr;
  const auto mils = target ? milsOf(value) : std::nullopt;
  if (!mils)
    return false;
  *target = *mils;
  return true;
}

void printPlacement(std::ostream &out, const layout::AddressPlacement &placement) {
  out << "print=" << (placement.print ? "on" : "off") << '\n'
      << "x-start=" << layout::inchesText(placement.xStart, '.') << '\n'
      << "x-end=" << layout::inchesText(placement.xEnd, '.') << '\n'
      << "y=" << layout::inchesText(placement.y, '.') << '\n'
      << "spacing=" << layout::inchesText(placement.spacing, '.') << '\n'
      << "font=" << placement.fontName << '\n'
      << "size=" << placement.fontSize << '\n';
}

} // namespace

int runLayoutAddress(CliContext &context, session::LayoutEditorSession &editor,
                     const std::vector<std::string> &args) {
  auto placement = editor.addressPlacement();
  for (std::size_t i = 1; i < args.size(); ++i) {
    const auto equals = args[i].find('=');
    if (equals == std::string::npos ||
        !take(placement, args[i].substr(0, equals), args[i].substr(equals + 1)))
      return usageError(context, kLayoutAddressUsage);
  }
  // Storing and saving happen only when something was given. The printout reads back from the
  // editor, so it shows what the editor kept rather than what was typed.
  if (args.size() > 1) {
    if (!editor.setAddressPlacement(placement))
      return kExitRefused; // told as the editor tells it
    if (!editor.save())
      return kExitIo;
  }
  printPlacement(*context.out, editor.addressPlacement());
  return kExitDone;
}

} // namespace qm::cli
