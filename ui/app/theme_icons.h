#pragma once
// Icons of the toolbars and menus come from the desktop's icon theme, by their freedesktop
// names, so that the program looks like the rest of the desktop. A desktop without a theme
// (or a theme without the name) gets the bundled picture of the same name.
#include <QIcon>
#include <initializer_list>

namespace qm::ui {

// The first of `names` that the theme has; else the bundled icon of the first name (an empty
// icon when there is none).
QIcon themeIcon(std::initializer_list<const char *> names);

// The program's own icon, "quillmark" in the theme (installed to hicolor), else bundled.
QIcon applicationIcon();

} // namespace qm::ui
