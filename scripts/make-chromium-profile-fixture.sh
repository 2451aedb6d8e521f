#!/usr/bin/env bash
# Writes tests/data/browser/chromium-profile.txt (or the file given): the tree
# of a profile that Debian's chromium made, headless, on a page served from
# 127.0.0.1 that sets a cookie, localStorage, sessionStorage, Cache Storage and
# IndexedDB. The browser cleaner's test rebuilds the tree from it.
#
# Format, after a first line "# <chromium --version>":
#   D<TAB>path              a folder
#   F<TAB>path<TAB>size     a file of that many bytes
#   L<TAB>path              a LevelDB database folder (holds CURRENT and MANIFEST-*)
# Paths are relative to the user data folder, sorted. Symbolic links (the
# Singleton* locks, gone once the browser has quit) are left out.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib/common.sh
. "$ROOT/scripts/lib/common.sh"
OUT=${1:-$ROOT/tests/data/browser/chromium-profile.txt}

ensure_packages chromium python3

WORK=$(mktemp -d)
SERVER_PID=
BROWSER_PID=
stop() {
    [ -n "$BROWSER_PID" ] && kill "$BROWSER_PID" 2>/dev/null || true
    [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap stop EXIT

cat >"$WORK/index.html" <<'EOF'
<!doctype html>
<html><head><meta charset="utf-8"><title>profile fixture</title></head>
<body>
<script>
(async () => {
  document.cookie = "script_cookie=1; max-age=31536000; path=/";
  localStorage.setItem("fixture", "x".repeat(4096));
  sessionStorage.setItem("fixture", "y".repeat(4096));
  const cache = await caches.open("fixture");
  await cache.put("/cached", new Response("z".repeat(8192)));
  await new Promise((resolve, reject) => {
    const open = indexedDB.open("fixture", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("items");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction("items", "readwrite");
      for (let i = 0; i < 50; ++i)
        tx.objectStore("items").put({n: i, text: "w".repeat(1000)}, "item" + i);
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    };
  });
  await fetch("/done");
})().catch(e => fetch("/failed?" + encodeURIComponent(String(e))));
</script>
</body></html>
EOF

cat >"$WORK/server.py" <<'EOF'
import http.server, os, sys

work = sys.argv[1]

class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=work, **kwargs)

    def end_headers(self):
        if self.path in ("/", "/index.html"):
            self.send_header("Set-Cookie", "server_cookie=1; Max-Age=31536000; Path=/")
            self.send_header("Cache-Control", "max-age=3600")
        super().end_headers()

    def do_GET(self):
        if self.path.startswith("/done") or self.path.startswith("/failed"):
            with open(os.path.join(work, "result"), "w") as f:
                f.write(self.path)
            self.send_response(204)
            self.end_headers()
            return
        super().do_GET()

    def log_message(self, *args):
        pass

server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
with open(os.path.join(work, "port"), "w") as f:
    f.write(str(server.server_port))
server.serve_forever()
EOF

python3 "$WORK/server.py" "$WORK" &
SERVER_PID=$!
for _ in $(seq 50); do [ -s "$WORK/port" ] && break; sleep 0.1; done
PORT=$(cat "$WORK/port")

VERSION=$(chromium --version 2>/dev/null | head -n 1)
log "$VERSION on http://127.0.0.1:$PORT/"
# Nothing but the local page: no background fetches, no component updates.
chromium --headless=new --no-sandbox --no-first-run --no-default-browser-check \
    --user-data-dir="$WORK/profile" --disable-background-networking --disable-component-update \
    --disable-sync --disable-gpu "http://127.0.0.1:$PORT/" >"$WORK/browser.log" 2>&1 &
BROWSER_PID=$!

for _ in $(seq 600); do [ -s "$WORK/result" ] && break; sleep 0.1; done
if [ "$(cat "$WORK/result" 2>/dev/null)" != "/done" ]; then
    log "the page did not finish: $(cat "$WORK/result" 2>/dev/null || echo 'no answer')"
    exit 1
fi
# Local and session storage commit on a timer; give them time, then quit the
# browser the way a user would, which flushes the cookie store.
sleep 10
kill -TERM "$BROWSER_PID"
for _ in $(seq 300); do kill -0 "$BROWSER_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$BROWSER_PID" 2>/dev/null; then
    log "chromium did not quit"
    exit 1
fi
wait "$BROWSER_PID" 2>/dev/null || true
BROWSER_PID=

mkdir -p "$(dirname "$OUT")"
(
    cd "$WORK/profile"
    printf '# %s\n' "$VERSION"
    {
        find . -mindepth 1 -type d -printf 'D\t%P\n'
        find . -mindepth 1 -type f -printf 'F\t%P\t%s\n'
        find . -mindepth 1 -type f -name CURRENT -printf '%h\n' | while read -r dir; do
            if compgen -G "$dir/MANIFEST-*" >/dev/null; then printf 'L\t%s\n' "${dir#./}"; fi
        done
    } | LC_ALL=C sort
) >"$OUT.new"
mv "$OUT.new" "$OUT"
log "wrote $OUT: $(grep -c '^F' "$OUT") files, $(grep -c '^L' "$OUT") LevelDB folders"
