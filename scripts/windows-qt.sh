#!/usr/bin/env bash
# Prints the prefix of the Qt for Windows (mingw-w64) used by the Windows
# stage. Unpacks the shared archive when it is there; otherwise builds the same
# Qt once from Debian's qt6-base source package. Cached under
# ~/.cache/quillmont/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/quillmont
PREFIX=$CACHE/qt6-mingw
TOOLCHAINS=${QUILLMONT_TOOLCHAINS:-$ROOT/../shared/toolchains}

if [ -x "$PREFIX/bin/qt-cmake" ]; then
    echo "$PREFIX"
    exit 0
fi
mkdir -p "$CACHE"
if [ -f "$TOOLCHAINS/qt-6.4.2-mingw-w64.tar.xz" ]; then
    echo "[quillmont] unpacking the Windows Qt into $CACHE" >&2
    tmp=$(mktemp -d "$CACHE/unpack-XXXXXX")
    tar -xJf "$TOOLCHAINS/qt-6.4.2-mingw-w64.tar.xz" -C "$tmp"
    mv "$tmp/qt6-mingw" "$PREFIX"
    rmdir "$tmp"
elif [ -x "$TOOLCHAINS/build-qt-mingw.sh" ]; then
    echo "[quillmont] building the Windows Qt from Debian's source package (one time)" >&2
    "$TOOLCHAINS/build-qt-mingw.sh" "$PREFIX" >&2
else
    "$ROOT/scripts/lib/build-qt-mingw.sh" "$PREFIX" >&2
fi
echo "$PREFIX"
