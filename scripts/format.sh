#!/usr/bin/env bash
# Applies the project's .clang-format to the C++ sources git knows, or to the
# files given. --check lists the files it would change and fails if any.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
FORMAT=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$FORMAT" ]; then
    echo "clang-format is missing: apt-get install clang-format" >&2
    exit 2
fi

check=0
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi

if [ $check = 1 ]; then
    status=0
    for f in "${files[@]}"; do
        if ! "$FORMAT" "$f" | cmp -s - "$f"; then
            echo "$f"
            status=1
        fi
    done
    exit $status
fi
"$FORMAT" -i "${files[@]}"
