#!/usr/bin/env bash
# The files the desktop reads about the program: the desktop entries and the AppStream
# metadata pass their validators, and the bash completion completes from the built programs.
# Usage: dist_files_test.sh SOURCE_DIR QUILLMARK QUILLMARK_CONVERTER
set -euo pipefail
source_dir=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 not found (scripts/deps installs it)"; }

need desktop-file-validate
desktop-file-validate "$source_dir"/dist/*.desktop || fail "desktop-file-validate"
need appstreamcli
appstreamcli validate --no-net "$source_dir"/dist/*.metainfo.xml || fail "appstreamcli validate"

# Every file that states the program's terms states the same ones.
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$source_dir"/dist/*.metainfo.xml ||
  fail "the metadata does not give the GPL"
grep -qx 'License: GPL-3+' "$source_dir/dist/debian/copyright" || fail "debian/copyright"
grep -q 'Version 3, 29 June 2007' "$source_dir/LICENSE" || fail "LICENSE is not the GPL 3 text"

[[ -f /usr/share/bash-completion/bash_completion ]] || fail "bash-completion is not installed"
# bash-completion is written for interactive shells, not for -e and -u.
set +eu
source /usr/share/bash-completion/bash_completion
source "$source_dir/dist/completion/quillmark"
PATH=$(dirname "$2"):$(dirname "$3"):$PATH

# What bash offers for the words typed so far, the last one being completed.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  local function=_quillmark
  [[ $1 == quillmark-converter ]] && function=_quillmark_converter
  "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
expect() {
  local want=$1
  shift
  local got
  got=$(offered "$@")
  [[ " $got" == *" $want "* ]] || fail "'$*' offers '$got', not '$want'"
}
expect print quillmark ''
expect words quillmark w
expect settings quillmark --data-dir /tmp s
expect --data-dir quillmark --d
expect --version quillmark --v
expect fr_FR quillmark --locale ''
expect delete quillmark accounts ''
expect set quillmark settings ''
expect --payee quillmark print --p
expect --pdf quillmark print --amount 5 --p
expect --convert quillmark-converter --c
[[ -z $(offered quillmark words 1) ]] || fail "an amount is not a file name"
echo "desktop entries, metadata and completion: OK"
