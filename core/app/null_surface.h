#pragma once
// A surface that keeps nothing: the cheque picture and page preview where no window shows
// them (the command line).
#include "core/app/surface.h"

namespace qm::app {

class NullSurface final : public Surface {
public:
  bool shown() const override { return false; }
  void setFont(const FontSpec &font) override { font_ = font; }
  FontSpec font() const override { return font_; }
  long textWidth(std::string_view) override { return 0; }
  long textHeight() override { return 0; }
  void drawText(long, long, std::string_view) override {}
  void drawLine(long, long, long, long, int) override {}
  void drawRect(long, long, long, long) override {}
  void fillRect(long, long, long, long, unsigned) override {}
  void drawPicture(const Picture &, long, long) override {}

private:
  FontSpec font_;
};

} // namespace qm::app
