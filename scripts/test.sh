#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the Linux build first,
# then the Windows build of the core under Wine (skip it locally with
# QUILLMONT_SKIP_WINDOWS=1; CI never does).
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

packages=("${QUILLMONT_PACKAGES[@]}")
[ "${QUILLMONT_SKIP_WINDOWS:-0}" = 1 ] || packages+=("${QUILLMONT_WINDOWS_PACKAGES[@]}")
ensure_packages "${packages[@]}"

log "Linux build"
build_linux
log "Linux tests"
(cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")

if [ "${QUILLMONT_SKIP_WINDOWS:-0}" = 1 ]; then
    log "Windows stage skipped (QUILLMONT_SKIP_WINDOWS=1)"
    exit 0
fi

log "Windows build"
QT_WIN=$("$ROOT/scripts/windows-qt.sh")
WIN_BUILD=${QUILLMONT_WIN_BUILD_DIR:-$ROOT/build-win}
if [ ! -f "$WIN_BUILD/build.ninja" ]; then
    "$QT_WIN/bin/qt-cmake" -S "$ROOT" -B "$WIN_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DQUILLMONT_CORE_ONLY=ON \
        -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64 >/dev/null
fi
cmake --build "$WIN_BUILD" --parallel

log "Windows tests under Wine"
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/quillmont-wine-XXXXXX")
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$QT_WIN/bin;/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
export PATH="/usr/lib/wine:$PATH"
wineboot --init >/dev/null 2>&1 || true
wineserver -w || true
(cd "$WIN_BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
