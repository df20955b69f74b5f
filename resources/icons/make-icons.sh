#!/bin/sh
# Renders namorex.svg into the PNG sizes of the icon theme (needs rsvg-convert,
# from librsvg2-bin). Run from this folder after changing the SVG.
set -e
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" namorex.svg -o "namorex-$size.png"
done
cp namorex-64.png ../namorex.png
