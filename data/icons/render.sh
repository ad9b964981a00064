#!/usr/bin/env bash
# Renders the icon's PNG sizes and the Windows .ico from the SVG. The results are committed, so a
# build never needs rsvg; run this again after editing the SVG.
#   bash data/icons/render.sh      (needs librsvg2-bin and imagemagick)
set -euo pipefail
cd "$(dirname "$0")"

svg=org.brevalo.Halvane.svg
for size in 16 24 32 48 64 128 256; do
    dir="hicolor/${size}x${size}/apps"
    mkdir -p "$dir"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$dir/org.brevalo.Halvane.png"
done

# The sizes Windows asks for in title bars, taskbars, Explorer views and high-dpi shells.
ico_sizes=(16 24 32 48 64 256)
frames=()
for size in "${ico_sizes[@]}"; do
    frames+=("hicolor/${size}x${size}/apps/org.brevalo.Halvane.png")
done
convert "${frames[@]}" halvane.ico
