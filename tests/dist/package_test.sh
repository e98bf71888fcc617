#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from the build folder, unpacked into
# a scratch root, its programs run from there, and checked by lintian.
# Usage: package_test.sh BUILD_DIR VERSION. Skips (77) where dpkg-deb is missing.
set -euo pipefail
build=$1
version=$2
command -v dpkg-deb >/dev/null || { echo "dpkg-deb not found: no Debian package to test"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/out/quillmark_"$version"_*.deb) || fail "no quillmark_${version}_<arch>.deb"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libcups2 fonts-liberation2 qt6-qpa-plugins \
  libqt6svg6; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in usr/bin/quillmark usr/bin/quillmark-converter \
  usr/share/quillmark/help/index.html usr/share/quillmark/help/style.css \
  usr/share/quillmark/help/201.html usr/share/quillmark/help/213.html \
  usr/share/quillmark/icons/document-print.svg usr/share/quillmark/templates/Default.dat \
  usr/share/applications/quillmark.desktop usr/share/applications/quillmark-converter.desktop \
  usr/share/metainfo/org.quillmark.Quillmark.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/quillmark.svg \
  usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/quillmark.png \
  usr/share/man/man1/quillmark.1.gz usr/share/man/man1/quillmark-converter.1.gz \
  usr/share/bash-completion/completions/quillmark \
  usr/share/bash-completion/completions/quillmark-converter \
  usr/share/doc/quillmark/copyright usr/share/doc/quillmark/changelog.gz \
  usr/libexec/quillmark/quillmark-commands usr/libexec/quillmark/quillmark-desktop \
  usr/libexec/quillmark/print-queues.so; do
  grep -qx "\./$file" <<<"$contents" || fail "the package lacks /$file"
done

root=$scratch/root
dpkg -x "$deb" "$root"
export QT_QPA_PLATFORM=offscreen
[[ $("$root/usr/bin/quillmark" --version | head -n1) == "quillmark $version" ]] ||
  fail "quillmark --version"
# Read whole before looking: grep -q stops reading at its match, and the rest of a long help
# text would then end the program on a closed pipe.
help=$("$root/usr/bin/quillmark" --help) && grep -q '^Commands:' <<<"$help" ||
  fail "quillmark --help"
help=$("$root/usr/bin/quillmark-converter" --help) && grep -q -- '--convert FOLDER' <<<"$help" ||
  fail "quillmark-converter --help"
[[ $("$root/usr/bin/quillmark-converter" --version | head -n1) == "quillmark-converter $version" ]] ||
  fail "quillmark-converter --version"
grep -qx 'License: GPL-3+' "$root/usr/share/doc/quillmark/copyright" ||
  fail "the copyright file does not give the GPL"
# The installed program works on a data folder of the user's, never on its own folders.
"$root/usr/bin/quillmark" --data-dir "$scratch/data" words 12.50 >/dev/null || fail "words"
[[ -f $scratch/data/Default.dat ]] || fail "the data folder was not seeded"
# The installed parts, not those of the build folder: the printers' module is loaded from
# the package, and without a command the desktop program starts from it.
loaded=$(LD_DEBUG=files "$root/usr/bin/quillmark" --data-dir "$scratch/data" printer-info 2>&1 >/dev/null)
grep -q "file=$root/usr/libexec/quillmark/print-queues.so" <<<"$loaded" ||
  fail "the printer queues' module was not loaded from the package"
"$root/usr/bin/quillmark" --data-dir "$scratch/data" accounts add Household >/dev/null ||
  fail "accounts add"
: >"$scratch/data/askAccount.dat"
desktop=$(XDG_CONFIG_HOME=$scratch/config QUILLMARK_PDF_DIR=$scratch/pdf \
  QUILLMARK_QUIT_AFTER_SHOWN=1 LD_DEBUG=files "$root/usr/bin/quillmark" --data-dir "$scratch/data" 2>&1) ||
  fail "the desktop program did not start: $desktop"
# Only the package holds a desktop program for this quillmark to hand over to: Qt Widgets
# loaded means it started. The printers are listed when a print first needs them, so the
# start loads no printer queues.
grep -q "file=libQt6Widgets" <<<"$desktop" ||
  fail "the desktop program did not start from the package"
! grep -q "print-queues.so" <<<"$desktop" ||
  fail "the desktop program loaded the printer queues before anything needed them"

command -v lintian >/dev/null || fail "lintian not found (scripts/deps installs it)"
lintian --fail-on error "$deb" | tee "$scratch/lintian.log" ||
  fail "lintian reports errors"
echo "package $(basename "$deb"): $(grep -c '^W:' "$scratch/lintian.log" || true) lintian warning(s)"
