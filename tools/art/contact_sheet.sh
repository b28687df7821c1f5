#!/usr/bin/env bash
# Lays every PNG of a folder out on one checkered sheet, for looking over the art at a glance.
# Usage: tools/art/contact_sheet.sh build/generated/art/raster sheet.png [cell_px]
# (librsvg only reads images beside or below the SVG that names them, so the layout SVG is written into DIR.)
set -euo pipefail
dir=$1
out=$2
cell=${3:-160}
columns=8
layout="$dir/.contact_sheet.svg"
trap 'rm -f "$layout"' EXIT

mapfile -t images < <(cd "$dir" && ls -1 *.png | sort)
rows=$(( (${#images[@]} + columns - 1) / columns ))
{
  echo "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='$((columns * cell))' height='$((rows * cell))'>"
  echo "<defs><pattern id='check' width='16' height='16' patternUnits='userSpaceOnUse'>"
  echo "<rect width='16' height='16' fill='#ddd'/><rect width='8' height='8' fill='#fff'/><rect x='8' y='8' width='8' height='8' fill='#fff'/></pattern></defs>"
  echo "<rect width='100%' height='100%' fill='url(#check)'/>"
  for i in "${!images[@]}"; do
    x=$(( (i % columns) * cell + 4 ))
    y=$(( (i / columns) * cell + 4 ))
    echo "<rect x='$((x - 2))' y='$((y - 2))' width='$((cell - 4))' height='$((cell - 4))' fill='none' stroke='#99a'/>"
    echo "<image x='$x' y='$y' width='$((cell - 8))' height='$((cell - 8))' preserveAspectRatio='xMidYMid meet' xlink:href='${images[$i]}'/>"
  done
  echo "</svg>"
} > "$layout"
rsvg-convert --format=png --output="$out" "$layout"
printf '%s\n' "${images[@]}" | awk -v c=$columns '{ printf "%s%s", $0, (NR % c ? "  " : "\n") } END { print "" }'
