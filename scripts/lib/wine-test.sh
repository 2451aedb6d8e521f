#!/usr/bin/env bash
# Runs one Windows program under Wine, for ctest (the Windows build's
# CMAKE_CROSSCOMPILING_EMULATOR). With QUILLMONT_WINE_TEMPLATE set to a prefix
# made by wine_new_prefix, the program gets a prefix of its own, copied from
# it, and a private home, both removed afterwards: tests write to the registry
# and the user's folders, and must not see what another test left there.
# Without it, the program runs in the current WINEPREFIX.
set -uo pipefail
if [ -z "${QUILLMONT_WINE_TEMPLATE:-}" ]; then
    exec wine64 "$@"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/quillmont-wt-XXXXXX") || exit 1
prefix=$work/prefix
cleanup() {
    WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# The system folder is large and only read: hard links. Everything a program
# may change (registry files, the ini files, users, program folders) is copied.
mkdir -p "$prefix/drive_c" "$work/home"
cp -a "$QUILLMONT_WINE_TEMPLATE"/dosdevices "$QUILLMONT_WINE_TEMPLATE"/*.reg \
      "$QUILLMONT_WINE_TEMPLATE"/.update-timestamp "$prefix/" || exit 1
for entry in "$QUILLMONT_WINE_TEMPLATE"/drive_c/*; do
    if [ "${entry##*/}" = windows ]; then
        cp -al "$entry" "$prefix/drive_c/" || exit 1
    else
        cp -a "$entry" "$prefix/drive_c/" || exit 1
    fi
done
cp --remove-destination "$QUILLMONT_WINE_TEMPLATE"/drive_c/windows/*.ini "$prefix/drive_c/windows/" || exit 1

# Qt's offscreen platform on Windows reads fonts from one folder, which the
# prefix has none in; the host's DejaVu gives widget tests the sizes they
# have on Linux.
export QUILLMONT_TEST_FONTDIR='Z:\usr\share\fonts\truetype\dejavu'
run() { HOME=$work/home WINEPREFIX=$prefix wine64 "$@" >"$work/output" 2>&1; }
trap 'cat "$work/output" 2>/dev/null; exit 143' TERM INT
run "$@"
status=$?
# With many prefixes starting at once, Wine now and then fails to start the
# program at all: it exits at once having printed nothing, which a test never
# does. That start alone is tried again.
if [ $status -ne 0 ] && [ ! -s "$work/output" ]; then
    echo "[wine-test] $1 did not start (status $status); starting it again" >&2
    WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1
    run "$@"
    status=$?
fi
cat "$work/output"
exit $status
