#!/usr/bin/env bash
# Draws the program's logo (an SVG) as a Windows icon holding 16, 24, 32, 48,
# 64 and 256 px images: make-ico.sh LOGO.svg OUT.ico. Each size is rendered
# from the vector picture rather than scaled from a bitmap.
set -euo pipefail
svg=$1
out=$2
for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "make-ico.sh: $tool is missing (Debian: librsvg2-bin, imagemagick)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pngs=()
for size in 16 24 32 48 64 256; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio --output "$work/$size.png" "$svg"
    pngs+=("$work/$size.png")
done
convert "${pngs[@]}" "$work/icon.ico"
mv "$work/icon.ico" "$out"
