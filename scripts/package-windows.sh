#!/usr/bin/env bash
# Builds the Windows release into dist/:
#   Quillmont-<version>-win64.zip    the portable folder: both programs, the Qt
#                                    and mingw DLLs they import, the plugins
#                                    the window program loads, Qt's own
#                                    translations, qt.conf
#   Quillmont-<version>-setup.exe    the installer of that folder (NSIS)
# Installs what is missing, and cross-builds the two programs first.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

ensure_packages "${QUILLMONT_WINDOWS_PACKAGES[@]}"
QT_WIN=$("$ROOT/scripts/windows-qt.sh")
log "Windows build of quillmont and quillmont-cli"
build_windows "$QT_WIN" quillmont quillmont-cli

VERSION=$(project_version "$WIN_BUILD_DIR")
[[ $VERSION =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || { log "no usable project version in $WIN_BUILD_DIR: '$VERSION'"; exit 1; }
IFS=. read -r v1 v2 v3 v4 <<<"$VERSION"
VERSION4="$v1.${v2:-0}.${v3:-0}.${v4:-0}"
NAME=Quillmont-$VERSION-win64
DIST=$ROOT/dist
WORK=$WIN_BUILD_DIR/package
STAGE=$WORK/$NAME
rm -rf "$WORK"
mkdir -p "$STAGE" "$DIST"

# Where the DLLs that the programs import come from; anything else they import
# must be part of Windows itself.
SEARCH=("$QT_WIN/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
WINE_DLLS=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
PLUGINS=(platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qsvg.dll imageformats/qico.dll
         iconengines/qsvgicon.dll)

imports() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}

find_dll() {
    local dir
    for dir in "${SEARCH[@]}"; do
        [ -f "$dir/$1" ] && { echo "$dir/$1"; return 0; }
    done
    return 1
}

is_system_dll() {
    local lower=${1,,}
    [[ $lower == api-ms-win-* || $lower == ext-ms-* ]] && return 0
    [ -f "$WINE_DLLS/$lower" ]
}

cp "$WIN_BUILD_DIR/bin/quillmont.exe" "$WIN_BUILD_DIR/bin/quillmont-cli.exe" "$STAGE/"
for plugin in "${PLUGINS[@]}"; do
    [ -f "$QT_WIN/plugins/$plugin" ] || { log "the Windows Qt has no plugin $plugin"; exit 1; }
    mkdir -p "$STAGE/$(dirname "$plugin")"
    cp "$QT_WIN/plugins/$plugin" "$STAGE/$plugin"
done

# Follows the import tables from the programs and plugins, copying each DLL
# found in SEARCH once, until nothing new is named.
declare -A seen=()
queue=("$STAGE"/*.exe)
for plugin in "${PLUGINS[@]}"; do queue+=("$STAGE/$plugin"); done
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        if source_dll=$(find_dll "$dll"); then
            cp "$source_dll" "$STAGE/$dll"
            queue+=("$STAGE/$dll")
        elif ! is_system_dll "$dll"; then
            log "$(basename "$file") imports $dll, which is neither in the Windows Qt, mingw nor Windows"
            exit 1
        fi
    done < <(imports "$file")
done

# Qt's own translations, which the program looks for beside itself.
cp -r "$WIN_BUILD_DIR/bin/translations" "$STAGE/translations"
[ -n "$(ls "$STAGE/translations")" ] || { log "no Qt translations in $WIN_BUILD_DIR/bin/translations"; exit 1; }

# Plugins below the program's folder, whatever prefix Qt was built for.
printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$STAGE/qt.conf"
find "$STAGE" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

log "portable folder: $(cd "$STAGE" && find . -type f | sort | sed 's|^\./||' | tr '\n' ' ')"
rm -f "$DIST/$NAME.zip"
(cd "$WORK" && zip -q -r -9 -X "$DIST/$NAME.zip" "$NAME")

# The uninstaller deletes what was installed, file by file, then the folders
# from the deepest up.
{
    (cd "$STAGE" && find . -type f | sort) | while read -r f; do
        printf 'Delete "$INSTDIR\\%s"\n' "$(echo "${f#./}" | tr / '\\')"
    done
    (cd "$STAGE" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
        printf 'RMDir "$INSTDIR\\%s"\n' "$(echo "${d#./}" | tr / '\\')"
    done
} >"$WORK/uninstall-files.nsh"

SETUP=$DIST/Quillmont-$VERSION-setup.exe
rm -f "$SETUP"
makensis -V2 -NOCD \
    "-DVERSION=$VERSION" "-DVERSION4=$VERSION4" "-DSTAGE=$STAGE" "-DFILES=$WORK/uninstall-files.nsh" \
    "-DICON=$WIN_BUILD_DIR/resources/quillmont.ico" "-DOUTFILE=$SETUP" \
    "$ROOT/resources/installer/quillmont.nsi" >&2

log "made $(basename "$DIST/$NAME.zip") ($(du -k "$DIST/$NAME.zip" | cut -f1) KiB) and $(basename "$SETUP") ($(du -k "$SETUP" | cut -f1) KiB) in $DIST"
