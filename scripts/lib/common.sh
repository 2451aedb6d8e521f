# Shared by run.sh and test.sh: installs what the build needs and builds.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=${QUILLMONT_BUILD_DIR:-$ROOT/build}

# Debian packages the build, the tests and the Windows stage need.
QUILLMONT_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-qpa-plugins libgl-dev libxkbcommon-dev
    qt6-translations-l10n
    xvfb xauth imagemagick fonts-noto-color-emoji fonts-noto-cjk
)
QUILLMONT_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix wine64 xz-utils
)

log() { printf '\033[1m[quillmont]\033[0m %s\n' "$*" >&2; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the given packages that are missing; apt-get update runs only when
# something is missing, so a second run costs nothing.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    log "installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build_linux() {
    local type=${1:-RelWithDebInfo}
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
    fi
    cmake --build "$BUILD_DIR" --parallel
}
