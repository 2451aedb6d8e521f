#!/usr/bin/env bash
# Brings the nine translation files up to date with the texts in the sources
# (Qt's lupdate; existing translations are kept, vanished texts marked obsolete).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
LUPDATE=$(command -v lupdate-qt6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate)
cd "$ROOT"
for code in en de es fr it ja ko nl pt; do
    "$LUPDATE" -silent -locations none -no-ui-lines src -ts "resources/translations/Quillmont_${code}.ts"
done
