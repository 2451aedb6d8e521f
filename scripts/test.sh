#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the Linux build first,
# then the Windows stage: the whole project cross-built, every test under Wine,
# the zip and the installer made, and a smoke test of the release (skip the
# stage locally with QUILLMONT_SKIP_WINDOWS=1; CI never does).
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

packages=("${QUILLMONT_PACKAGES[@]}")
[ "${QUILLMONT_SKIP_WINDOWS:-0}" = 1 ] || packages+=("${QUILLMONT_WINDOWS_PACKAGES[@]}")
ensure_packages "${packages[@]}"

log "Linux build"
build_linux
log "Linux tests"
(cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$JOBS")

if [ "${QUILLMONT_SKIP_WINDOWS:-0}" = 1 ]; then
    log "Windows stage skipped (QUILLMONT_SKIP_WINDOWS=1)"
    exit 0
fi
windows_start=$SECONDS

log "Windows build"
QT_WIN=$("$ROOT/scripts/windows-qt.sh")
build_windows "$QT_WIN"

log "Windows tests under Wine, each in a prefix of its own"
source "$ROOT/scripts/lib/wine.sh"
wine_env "$QT_WIN"
WINE_TEMPLATE=$(mktemp -d "${TMPDIR:-/tmp}/quillmont-wine-XXXXXX")
trap 'WINEPREFIX=$WINE_TEMPLATE/prefix wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINE_TEMPLATE"' EXIT
wine_new_prefix "$WINE_TEMPLATE/prefix" "$WINE_TEMPLATE/home"
(cd "$WIN_BUILD_DIR" && QUILLMONT_WINE_TEMPLATE=$WINE_TEMPLATE/prefix \
    ctest --output-on-failure --parallel "$JOBS")

log "Windows release: zip and installer"
"$ROOT/scripts/package-windows.sh"
VERSION=$(project_version "$WIN_BUILD_DIR")

log "Windows release smoke test"
"$ROOT/scripts/lib/smoke-windows.sh" "$ROOT/dist/Quillmont-$VERSION-setup.exe" \
    "$ROOT/dist/Quillmont-$VERSION-win64.zip" "$VERSION" "$WIN_BUILD_DIR/smoke"
log "Windows stage took $((SECONDS - windows_start)) s"
