#include "ui/app/file_filter.h"

#include "ui/app/qt_text.h"

#include <QStringList>

namespace qm::ui {
namespace {

// The name without a trailing bracketed pattern list: "Files (*.a;*.b)" gives "Files"; a
// bracket that holds no pattern ("Excel CSV File (export)") is part of the name.
QString nameWithoutPatterns(const QString &name, QString *shown) {
  const QString trimmed = name.trimmed();
  const qsizetype open = trimmed.lastIndexOf('(');
  if (!trimmed.endsWith(')') || open < 0)
    return trimmed;
  const QString inside = trimmed.mid(open + 1, trimmed.size() - open - 2);
  if (!inside.contains('*'))
    return trimmed;
  *shown = inside;
  return trimmed.left(open).trimmed();
}

} // namespace

QString qtFilter(std::string_view filter) {
  const QStringList parts = qs(filter).split('|');
  QStringList entries;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString shown;
    const QString name = nameWithoutPatterns(parts[i], &shown);
    // A name without its pattern half still matches what it shows.
    const QString given = i + 1 < parts.size() ? parts[i + 1] : shown;
    QStringList patterns;
    for (const QString &pattern : given.split(';', Qt::SkipEmptyParts))
      if (!pattern.trimmed().isEmpty())
        patterns << pattern.trimmed();
    if (patterns.isEmpty())
      continue;
    const QString joined = patterns.join(' ');
    entries << (name.isEmpty() ? joined : name + " (" + joined + ")");
  }
  return entries.join(";;");
}

} // namespace qm::ui
