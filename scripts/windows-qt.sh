#!/usr/bin/env bash
# Prints the prefix of the Qt for Windows (mingw-w64) used by the Windows
# stage. Unpacks the shared archive when it is there; otherwise builds the same
# Qt (qtbase and Qt SVG) once with scripts/lib/build-qt-mingw.sh. Cached under
# ~/.cache/quillmont/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/quillmont
PREFIX=$CACHE/qt6-mingw
TOOLCHAINS=${QUILLMONT_TOOLCHAINS:-$ROOT/../shared/toolchains}

complete() { [ -x "$1/bin/qt-cmake" ] && [ -f "$1/bin/Qt6Svg.dll" ] && [ -f "$1/plugins/iconengines/qsvgicon.dll" ]; }

if complete "$PREFIX"; then
    echo "$PREFIX"
    exit 0
fi
# An unpack of the earlier archive (no Qt SVG) or an interrupted build.
if [ -e "$PREFIX" ]; then
    echo "[quillmont] the cached Windows Qt in $PREFIX has no Qt SVG; replacing it" >&2
    rm -rf "$PREFIX"
fi
mkdir -p "$CACHE"
if [ -f "$TOOLCHAINS/qt-6.4.2-mingw-w64.tar.xz" ]; then
    echo "[quillmont] unpacking the Windows Qt into $CACHE" >&2
    tmp=$(mktemp -d "$CACHE/unpack-XXXXXX")
    tar -xJf "$TOOLCHAINS/qt-6.4.2-mingw-w64.tar.xz" -C "$tmp"
    if ! complete "$tmp/qt6-mingw"; then
        rm -rf "$tmp"
        echo "[quillmont] $TOOLCHAINS/qt-6.4.2-mingw-w64.tar.xz has no Qt SVG (bin/Qt6Svg.dll): it is the old archive" >&2
        exit 1
    fi
    mv "$tmp/qt6-mingw" "$PREFIX"
    rmdir "$tmp"
else
    echo "[quillmont] no $TOOLCHAINS/qt-6.4.2-mingw-w64.tar.xz; building the Windows Qt from source (one time)" >&2
    QUILLMONT_TOOLCHAINS=$TOOLCHAINS "$ROOT/scripts/lib/build-qt-mingw.sh" "$PREFIX" >&2
fi
if ! complete "$PREFIX"; then
    echo "[quillmont] the Windows Qt in $PREFIX is incomplete (qt-cmake or Qt SVG missing)" >&2
    exit 1
fi
echo "$PREFIX"
