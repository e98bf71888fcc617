/*
 * Each draw call appends a DrawCall carrying the current font, text width is counted per UTF-8
 * character, and texts and textStarting filter the recorded list afterwards.
 */
#include "tests/support/recording_surface.h"

#include <stdexcept>

namespace qm::test {

long RecordingSurface::textWidth(std::string_view text) {
  long count = 0;
  for (char c : text)
    count += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
  return count * kCharWidth;
}

void RecordingSurface::drawText(long x, long y, std::string_view text) {
  // textsDrawn_ advances only while failTextAt is set, and the failing text is counted but not
  // recorded. With failTextAt at 1, the first text draws and the second throws.
  if (failTextAt && *failTextAt == textsDrawn_++)
    throw std::runtime_error("Device I/O error");
  calls.push_back({"text", x, y, 0, 0, std::string(text), font_});
}

void RecordingSurface::drawLine(long x1, long y1, long x2, long y2, int width) {
  calls.push_back({"line", x1, y1, x2, y2, "", font_, width});
}

void RecordingSurface::drawRect(long x1, long y1, long x2, long y2) {
  calls.push_back({"rect", x1, y1, x2, y2, "", font_});
}

void RecordingSurface::fillRect(long x1, long y1, long x2, long y2, unsigned colour) {
  calls.push_back({"fill", x1, y1, x2, y2, std::to_string(colour), font_});
}

void RecordingSurface::drawPicture(const app::Picture &picture, long x, long y) {
  calls.push_back(
      {"picture", x, y, x + picture.width, y + picture.height, picture.file.string(), font_});
}

void RecordingSurface::clear(long width, long height) {
  // Everything drawn before is dropped, and the list restarts with a "clear" entry that holds the
  // size.
  calls.clear();
  calls.push_back({"clear", 0, 0, width, height, "", font_});
}

std::vector<DrawCall> RecordingSurface::texts() const {
  std::vector<DrawCall> out;
  for (const auto &call : calls)
    if (call.kind == "text")
      out.push_back(call);
  return out;
}

std::optional<DrawCall> RecordingSurface::textStarting(std::string_view prefix) const {
  for (const auto &call : calls)
    if (call.kind == "text" && call.text.starts_with(prefix))
      return call;
  return std::nullopt;
}

} // namespace qm::test
