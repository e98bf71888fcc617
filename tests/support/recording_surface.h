#pragma once
// A Surface that records every drawing call. Metrics are fixed and simple so that cutting
// rules can be checked by counting: every character is 100 twips wide in any font.
#include "core/app/surface.h"

#include <optional>
#include <string>
#include <vector>

namespace qm::test {

struct DrawCall {
  std::string kind; // "text", "line", "rect", "fill", "picture", "clear"
  long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text; // text drawn, or the picture's file
  app::FontSpec font;
  int width = 1;
};

class RecordingSurface : public app::Surface {
public:
  static constexpr long kCharWidth = 100;
  static constexpr long kLineHeight = 240;
  std::vector<DrawCall> calls;
  // Makes the n-th text drawn (0-based) fail, to check error handling.
  std::optional<int> failTextAt;

  void setFont(const app::FontSpec &font) override { font_ = font; }
  app::FontSpec font() const override { return font_; }
  long textWidth(std::string_view text) override;
  long textHeight() override { return kLineHeight; }
  void drawText(long x, long y, std::string_view text) override;
  void drawLine(long x1, long y1, long x2, long y2, int width) override;
  void drawRect(long x1, long y1, long x2, long y2) override;
  void fillRect(long x1, long y1, long x2, long y2, unsigned colour) override;
  void drawPicture(const app::Picture &picture, long x, long y) override;
  void clear(long width, long height) override;

  std::vector<DrawCall> texts() const;
  // The first text call whose text starts with `prefix`.
  std::optional<DrawCall> textStarting(std::string_view prefix) const;

private:
  app::FontSpec font_;
  int textsDrawn_ = 0;
};

} // namespace qm::test
