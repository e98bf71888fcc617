#include "ui/app/theme_icons.h"

#include "platform/shared_files.h"

namespace qm::ui {
namespace {

QIcon bundled(const QString &name) {
  return QIcon(platform::iconFolder() + "/" + name + ".svg");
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
