#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts Quillmont. Without a
# display it stops after the build (which also installed xvfb-run) and says how
# to start it.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

ensure_packages "${QUILLMONT_PACKAGES[@]}"
build_linux

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    log "Quillmont is built, but there is no display to show it on. Start it under one, for example:"
    log "  xvfb-run -a -s '-screen 0 1400x900x24' scripts/run.sh"
    exit 1
fi
exec "$BUILD_DIR/bin/quillmont" "$@"
