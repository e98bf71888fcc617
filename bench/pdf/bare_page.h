#pragma once
// The floor of the printing benchmarks: the least a Qt program does to write a cheque's page
// to a PDF file, one letter page of five text lines through QPdfWriter at the resolution a
// cheque is printed at, in the three faces the default layout prints in (the payee bold and a
// point larger, the amount a point larger, the amount in words italic), since the PDF embeds
// each face it uses. Needs the Qt application object.
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <utility>

namespace qm::bench {

inline bool writeBarePage(const QString &file) {
  QPdfWriter writer(file);
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setResolution(1200);
  QPainter painter;
  if (!painter.begin(&writer))
    return false;
  QFont plain(QStringLiteral("Arial"), 10), larger(plain), bold(plain), italic(plain);
  larger.setPointSize(11);
  bold.setPointSize(11);
  bold.setBold(true);
  italic.setItalic(true);
  const std::pair<const char *, const QFont *> lines[] = {
      {"12/13/2026", &plain},
      {"Acme Supplies and Services Limited", &bold},
      {"1,234.56", &larger},
      {"One thousand two hundred thirty-four and 56/100", &italic},
      {"Invoice 77", &plain}};
  int y = 1200;
  for (const auto &[line, font] : lines) {
    painter.setFont(*font);
    painter.drawText(1200, y, QString::fromLatin1(line));
    y += 400;
  }
  return painter.end();
}

} // namespace qm::bench
