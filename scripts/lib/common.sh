# Shared by run.sh, test.sh and package-windows.sh: installs what the build
# needs and builds.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=${QUILLMONT_BUILD_DIR:-$ROOT/build}
WIN_BUILD_DIR=${QUILLMONT_WIN_BUILD_DIR:-$ROOT/build-win}
# Parallel jobs for builds and test runs; a shared machine may ask for fewer.
JOBS=${QUILLMONT_JOBS:-$(nproc)}

# Debian packages the build, the tests and the Windows stage need.
QUILLMONT_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-qpa-plugins libgl-dev libxkbcommon-dev
    qt6-translations-l10n
    xvfb xauth imagemagick fonts-dejavu-core fonts-noto-color-emoji fonts-noto-cjk
)
# The Windows build, its tests under Wine, the icon (rsvg-convert with
# ImageMagick), the zip and the installer, and the installed program's smoke
# test (a window found by its title).
QUILLMONT_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 xz-utils
    librsvg2-bin imagemagick nsis zip unzip xvfb xauth xdotool jq util-linux fonts-symbola qt6-translations-l10n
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
    # Another apt run (an unattended upgrade, a second build) may hold the
    # lock for a while: wait for it rather than fail.
    as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
}

build_linux() {
    local type=${1:-RelWithDebInfo}
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
    fi
    cmake --build "$BUILD_DIR" --parallel "$JOBS"
}

# Cross-builds the whole project for Windows into WIN_BUILD_DIR with the Qt
# at $1; further arguments name the targets (default: all). ctest runs each
# Windows program through scripts/lib/wine-test.sh.
build_windows() {
    local qt=$1
    shift
    # Configured every time: a build folder from before the window program
    # was built for Windows has QUILLMONT_CORE_ONLY in its cache.
    "$qt/bin/qt-cmake" -S "$ROOT" -B "$WIN_BUILD_DIR" -G Ninja --no-warn-unused-cli \
        -DCMAKE_BUILD_TYPE=Release -DQUILLMONT_CORE_ONLY=OFF \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/scripts/lib/wine-test.sh" >/dev/null
    local targets=()
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake --build "$WIN_BUILD_DIR" --parallel "$JOBS" "${targets[@]}"
}

# The one version the build knows, as CMake recorded it for the project.
project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}
