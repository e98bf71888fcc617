# The Debian package, built by CPack: `scripts/package` makes build/quillmark_<version>_<arch>.deb
# from what `cmake --install` installs (dist/CMakeLists.txt), under /usr.
set(QM_PACKAGE_MAINTAINER "The Quillmark developers <packages@quillmark.example>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VENDOR "The Quillmark developers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print cheques on pre-printed cheque stock")
# The extended description, in lines of at most 80 characters as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Quillmark prints cheques on pre-printed cheque stock with an ordinary office
printer. It spells the amount in words, formats the date, places every field
by the account's layout, prints, and books each cheque in the account's
register and balance. It keeps up to nine accounts, payee lists, batch
printing, a layout editor, endorsement stamps and backups, and reprints
cheques that a finance program printed to a text-only printer.

The package also holds quillmark-converter, which turns the data files of
Quillmark 5.1 and earlier into accounts of this version.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the programs link (Qt 6, CUPS, the C++ run time) are found by dpkg-shlibdeps;
# what they load at run time is named here: the platform plugins that open windows, the
# SVG plugin the icons need, and the fonts whose widths match the layouts' Arial.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, cups-client")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-calculator | kcalc | galculator")

include(CPack)
