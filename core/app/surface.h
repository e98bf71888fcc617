#pragma once
// A drawing target in twips (1440 per inch): the printer's page, a PDF, the page preview
// or the editor's cheque picture. Texts are drawn at the top-left of their cell and run to
// the right. A step that fails throws std::runtime_error; the renderer decides whether
// drawing goes on.
#include <filesystem>
#include <string>
#include <string_view>

namespace qm::app {

struct FontSpec {
  std::string face = "Arial";
  double size = 10; // points
  bool bold = false;
  bool italic = false;
  bool operator==(const FontSpec &) const = default;
};

// A picture file drawn at a given size (twips), turned by whole quarter turns anticlockwise
// as it is drawn (the size is the turned picture's).
struct Picture {
  std::filesystem::path file;
  long width = 0;
  long height = 0;
  int quarterTurns = 0;

  // The same picture turned `quarters` more quarter turns anticlockwise.
  Picture turned(int quarters) const {
    const int turns = ((quarterTurns + quarters) % 4 + 4) % 4;
    const bool across = quarters % 2 != 0;
    return {file, across ? height : width, across ? width : height, turns};
  }
};

class Surface {
public:
  virtual ~Surface() = default;
  virtual void setFont(const FontSpec &font) = 0;
  virtual FontSpec font() const = 0;
  virtual long textWidth(std::string_view text) = 0;
  // The height of a line of text in the current font, in twips.
  virtual long textHeight() = 0;
  virtual void drawText(long x, long y, std::string_view text) = 0;
  virtual void drawLine(long x1, long y1, long x2, long y2, int width) = 0;
  virtual void drawRect(long x1, long y1, long x2, long y2) = 0;
  virtual void fillRect(long x1, long y1, long x2, long y2, unsigned colour) = 0;
  virtual void drawPicture(const Picture &picture, long x, long y) = 0;
  // False for a surface no one sees, which need not be drawn on at all.
  virtual bool shown() const { return true; }
  // Preview surfaces forget their drawing and take the page size; a printer page ignores it.
  virtual void clear(long /*width*/, long /*height*/) {}
};

} // namespace qm::app
