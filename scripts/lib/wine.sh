# Wine set-up shared by the Windows stage: the environment and fresh prefixes.
# shellcheck shell=bash

# Exports what every Wine run here needs; $1 is the Windows Qt prefix, whose
# DLLs (with mingw's runtime) are found through WINEPATH.
wine_env() {
    export WINEDEBUG=-all
    # No Mono or Gecko install dialogs, no desktop menu entries on the host.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export WINEPATH="$1/bin;/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
    case ":$PATH:" in *:/usr/lib/wine:*) ;; *) export PATH="/usr/lib/wine:$PATH" ;; esac
}

# Makes a fresh prefix at $1 for the private home $2. Wine links the Windows
# user's Desktop, Documents and the like to the Unix home; those links become
# folders of the prefix, so that nothing a program saves there lands in a home
# shared with anything else.
wine_new_prefix() {
    local prefix=$1 home=$2 link
    mkdir -p "$home"
    HOME=$home WINEPREFIX=$prefix wine64 wineboot --init >/dev/null 2>&1 || true
    HOME=$home WINEPREFIX=$prefix wineserver -w
    [ -f "$prefix/system.reg" ] || { echo "[quillmont] wineboot made no prefix in $prefix" >&2; return 1; }
    for link in "$prefix"/drive_c/users/*/*; do
        if [ -L "$link" ]; then
            rm "$link"
            mkdir "$link"
        fi
    done
}
