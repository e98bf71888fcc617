#pragma once
// The files shipped with the program, for this run: help pages and fallback icons from
// <prefix>/share/quillmark of an installed program, or from the source tree's data/ folder
// when the program runs from its build folder (core/app/shared_folder.h).
#include <QString>
#include <filesystem>

namespace qm::platform {

std::filesystem::path sharedFolder();

// The folder of the help pages; F1 on settings page n opens "<folder>/<200 + n>.html".
QString helpFolder();

// The folder of the bundled icons (SVG, named by their freedesktop icon names).
QString iconFolder();

} // namespace qm::platform
