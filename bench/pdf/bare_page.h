#pragma once
// The floor of the printing benchmarks: the least a Qt program does to write a page of text
// to a PDF file, one letter page of five text lines through QPdfWriter at the resolution a
// cheque is printed at. Needs the Qt application object.
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace qm::bench {

inline bool writeBarePage(const QString &file) {
  QPdfWriter writer(file);
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setResolution(1200);
  QPainter painter;
  if (!painter.begin(&writer))
    return false;
  painter.setFont(QFont(QStringLiteral("Arial"), 10));
  const char *const lines[] = {"12/13/2026", "Acme Supplies and Services Limited", "1,234.56",
                               "One thousand two hundred thirty-four and 56/100", "Invoice 77"};
  int y = 1200;
  for (const char *line : lines) {
    painter.drawText(1200, y, QString::fromLatin1(line));
    y += 400;
  }
  return painter.end();
}

} // namespace qm::bench
