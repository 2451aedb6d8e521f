#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts Quillmont.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

ensure_packages "${QUILLMONT_PACKAGES[@]}"
build_linux

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    log "no display found. Start Quillmont under a display, for example:"
    log "  xvfb-run -a -s '-screen 0 1280x800x24' scripts/run.sh"
    exit 1
fi
exec "$BUILD_DIR/src/quillmont" "$@"
