#include "ui/app/theme_icons.h"

#include "platform/shared_files.h"

#include <QFile>

namespace qm::ui {
namespace {

// An empty icon when the program has no picture of that name, so callers can fall back.
QIcon bundled(const QString &name) {
  const QString file = platform::iconFolder() + "/" + name + ".svg";
  return QFile::exists(file) ? QIcon(file) : QIcon();
}

} // namespace

QIcon themeIcon(std::initializer_list<const char *> names) {
  for (const char *name : names)
    if (QIcon::hasThemeIcon(name))
      return QIcon::fromTheme(name);
  return bundled(*names.begin());
}

QIcon applicationIcon() {
  if (QIcon::hasThemeIcon("quillmark"))
    return QIcon::fromTheme("quillmark");
  // The full picture is drawn for 32 px and up; the small sizes have a simpler one.
  QIcon icon = bundled("quillmark");
  const QIcon small = bundled("quillmark-16");
  for (int size : {16, 24})
    icon.addPixmap(small.pixmap(size));
  return icon;
}

} // namespace qm::ui
