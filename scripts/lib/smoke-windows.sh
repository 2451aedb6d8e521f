#!/usr/bin/env bash
# Smoke test of the Windows release under Wine, as a user would meet it:
#   smoke-windows.sh SETUP.exe PORTABLE.zip VERSION OUT_DIR
# In a fresh prefix with a private home and an Xvfb display of its own: the
# zip's command-line program runs from its folder alone; the installer
# installs silently; the installed program shows its window (a screenshot
# goes to OUT_DIR); quillmont-cli, run from the install folder, lists
# Quillmont from its Uninstall key and switches its start at log-on;
# installing again replaces the installed version and keeps that switch; the
# silent uninstall leaves no file, shortcut or key behind.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/wine.sh"

# Wine offers the host's fonts to Windows programs. Noto Color Emoji has only
# colour bitmaps and no outlines; for such a font GetOutlineTextMetrics fails,
# and Qt's Windows font engine reads the unchecked result (a crash in
# QWindowsFontEngine::getCMap when the first emoji label is laid out). Windows
# draws emoji with an outline font, so the program runs here in a mount
# namespace where that font's folder is empty.
HIDDEN_FONTS=/usr/share/fonts/truetype/noto
if [ -z "${QUILLMONT_SMOKE_NAMESPACE:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        exec unshare --mount env QUILLMONT_SMOKE_NAMESPACE=1 "$0" "$@"
    fi
    exec unshare --map-current-user --mount env QUILLMONT_SMOKE_NAMESPACE=1 "$0" "$@"
fi

[ $# -eq 4 ] || { echo "usage: smoke-windows.sh SETUP.exe PORTABLE.zip VERSION OUT_DIR" >&2; exit 2; }
SETUP=$(realpath "$1")
ZIP=$(realpath "$2")
VERSION=$3
OUT=$(realpath -m "$4")
mkdir -p "$OUT"

step() { printf '\033[1m[smoke]\033[0m %s\n' "$*" >&2; }
fail() { printf '\033[1;31m[smoke] FAILED:\033[0m %s\n' "$*" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillmont-smoke-XXXXXX")
XVFB_PID=
PROGRAM_PID=
cleanup() {
    [ -z "$PROGRAM_PID" ] || kill "$PROGRAM_PID" 2>/dev/null || true
    WINEPREFIX=$WORK/prefix wineserver -k >/dev/null 2>&1 || true
    [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

if [ -d "$HIDDEN_FONTS" ]; then
    mkdir -p "$WORK/no-fonts"
    mount --bind "$WORK/no-fonts" "$HIDDEN_FONTS"
fi

export HOME=$WORK/home WINEPREFIX=$WORK/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The release must find its DLLs in its own folder.
unset WINEPATH
case ":$PATH:" in *:/usr/lib/wine:*) ;; *) export PATH="/usr/lib/wine:$PATH" ;; esac

# A display of our own; Wine must see it from the prefix's first process on.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=:$(head -n1 "$WORK/display")

step "fresh Wine prefix on display $DISPLAY"
wine_new_prefix "$WINEPREFIX" "$HOME"
# Monochrome emoji for the screenshot, where the host has them.
for font in /usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf /usr/share/fonts/truetype/ancient-scripts/Symbola.ttf; do
    [ -f "$font" ] && cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/" && break
done

C=$WINEPREFIX/drive_c
INSTALL_WIN='C:\Program Files\Quillmont'
INSTALL=$C/Program\ Files/Quillmont
SHORTCUT="$C/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillmont.lnk"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmont'
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
APPROVED_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run'

# The data of a registry value, empty when the key or the value is missing.
reg_value() {
    wine64 reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print; exit }'
}
key_exists() { wine64 reg query "$1" >/dev/null 2>&1; }
expect_value() {
    local got
    got=$(reg_value "$1" "$2")
    [ "$got" = "$3" ] || fail "$1 $2 is '$got', not '$3'"
}

step "portable zip: the command-line program runs from the unpacked folder alone"
mkdir -p "$WORK/portable"
unzip -q "$ZIP" -d "$WORK/portable"
portable=$(find "$WORK/portable" -name quillmont-cli.exe -print -quit)
[ -n "$portable" ] || fail "no quillmont-cli.exe in $ZIP"
got=$(cd "$(dirname "$portable")" && wine64 ./quillmont-cli.exe --version | tr -d '\r')
[ "$got" = "quillmont-cli $VERSION" ] || fail "portable quillmont-cli --version printed '$got'"

check_installed() {
    local file
    for file in quillmont.exe quillmont-cli.exe uninstall.exe qt.conf Qt6Core.dll translations/qtbase_de.qm platforms/qwindows.dll \
                styles/qwindowsvistastyle.dll imageformats/qsvg.dll imageformats/qico.dll iconengines/qsvgicon.dll; do
        [ -f "$INSTALL/$file" ] || fail "not installed: $INSTALL_WIN\\$file"
    done
    [ -f "$SHORTCUT" ] || fail "no Start-menu shortcut"
    expect_value "$UNINSTALL_KEY" DisplayName Quillmont
    expect_value "$UNINSTALL_KEY" DisplayVersion "$VERSION"
    expect_value "$UNINSTALL_KEY" Publisher Tolvek
    expect_value "$UNINSTALL_KEY" DisplayIcon "$INSTALL_WIN\\quillmont.exe,0"
    expect_value "$UNINSTALL_KEY" InstallLocation "$INSTALL_WIN"
    expect_value "$UNINSTALL_KEY" UninstallString "\"$INSTALL_WIN\\uninstall.exe\""
    expect_value "$UNINSTALL_KEY" QuietUninstallString "\"$INSTALL_WIN\\uninstall.exe\" /S"
    local size
    size=$(reg_value "$UNINSTALL_KEY" EstimatedSize)
    [[ $size =~ ^0x[0-9a-f]+$ ]] && [ $((size)) -gt 1000 ] || fail "EstimatedSize is '$size'"
}

step "silent install"
wine64 "$SETUP" /S || fail "the installer exited with $?"
check_installed

step "the installed program starts and shows its window"
wine64 "$INSTALL_WIN\\quillmont.exe" >"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!
timeout 120 xdotool search --sync --onlyvisible --name '^Quillmont$' >/dev/null ||
    fail "no window titled Quillmont within 120 s"
sleep 3 # the first frame, and the pages made after it
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended after showing its window"
# A crash leaves Wine's debugger running in its place.
! grep -a "Unhandled" "$WORK/program.log" || fail "the program crashed after showing its window"
import -window root "$OUT/smoke-window.png"
colours=$(identify -format '%k' "$OUT/smoke-window.png")
[ "$colours" -gt 50 ] || fail "the screenshot has $colours colours: nothing drawn"
step "screenshot: $OUT/smoke-window.png"

step "quillmont-cli from the install folder lists Quillmont from its Uninstall key"
(cd "$INSTALL" && wine64 ./quillmont-cli.exe startup list --json) | tr -d '\r' >"$WORK/startup.json"
jq -e '[.apps[] | select(.keyName == "Quillmont" and .displayName == "Quillmont" and .publisher == "Tolvek")] | length == 1' \
    "$WORK/startup.json" >/dev/null || fail "startup list does not show Quillmont: $(cat "$WORK/startup.json")"
# On, off and on again: a Run value and its StartupApproved state.
for action in enable disable enable; do
    (cd "$INSTALL" && wine64 ./quillmont-cli.exe startup "$action" Quillmont >/dev/null) ||
        fail "startup $action Quillmont failed"
done
run_value=$(reg_value "$RUN_KEY" Quillmont)
[[ $run_value == *"\\Program Files\\Quillmont\\quillmont.exe"* ]] || fail "the Run value is '$run_value'"
approved=$(reg_value "$APPROVED_KEY" Quillmont)
[[ $approved == 02* ]] || fail "the StartupApproved value is '$approved'"

kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
PROGRAM_PID=

step "installing again replaces the installed version and keeps its start at log-on"
wine64 "$SETUP" /S || fail "the second install exited with $?"
check_installed
[ "$(reg_value "$RUN_KEY" Quillmont)" = "$run_value" ] || fail "the Run value did not survive the update"
[ "$(reg_value "$APPROVED_KEY" Quillmont)" = "$approved" ] || fail "the StartupApproved value did not survive the update"

step "silent uninstall through QuietUninstallString"
quiet=$(reg_value "$UNINSTALL_KEY" QuietUninstallString)
uninstaller=$(sed -n 's/^"\([^"]*\)" \/S$/\1/p' <<<"$quiet")
[ -n "$uninstaller" ] || fail "cannot read QuietUninstallString '$quiet'"
wine64 "$uninstaller" /S || fail "the uninstaller exited with $?"
# The uninstaller runs on from a copy of itself in the temporary folder.
for _ in $(seq 120); do
    if [ ! -e "$INSTALL" ] && [ ! -e "$SHORTCUT" ] && ! key_exists "$UNINSTALL_KEY" &&
        [ -z "$(reg_value "$RUN_KEY" Quillmont)" ] && [ -z "$(reg_value "$APPROVED_KEY" Quillmont)" ]; then
        break
    fi
    sleep 0.5
done
[ ! -e "$INSTALL" ] || fail "left behind: $(cd "$C" && find "Program Files/Quillmont" | tr '\n' ' ')"
[ ! -e "$SHORTCUT" ] || fail "the Start-menu shortcut is left"
! key_exists "$UNINSTALL_KEY" || fail "the Uninstall key is left"
[ -z "$(reg_value "$RUN_KEY" Quillmont)" ] || fail "the Run value is left"
[ -z "$(reg_value "$APPROVED_KEY" Quillmont)" ] || fail "the StartupApproved value is left"
step "passed"
