#!/usr/bin/env bash
# Renders the program's pictures from their drawings in data/obrazy/zrodla into the PNG files the
# build embeds (each at its own size and at twice that for high-density screens). The disabled
# pictures listed in wygaszone.txt are their enabled drawing in greys. Needs rsvg-convert
# (Debian package librsvg2-bin); run it only after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")/../data/obrazy"
command -v rsvg-convert >/dev/null || { echo "Brak rsvg-convert (pakiet librsvg2-bin)."; exit 1; }

szare() {
  sed -e 's/#2f6db5/#8e8e8e/g' -e 's/#1d4473/#6f6f6f/g' -e 's/#e8f0fa/#f1f1f1/g' \
      -e 's/#f29d1a/#b4b4b4/g' -e 's/#fbd58a/#d8d8d8/g' -e 's/#3a9a4a/#a2a2a2/g' \
      -e 's/#c83c3c/#9c9c9c/g' "$1"
}

renderuj() { # drawing, target without extension
  mkdir -p "$(dirname "$2")"
  rsvg-convert -z 1 -o "$2.png" "$1"
  rsvg-convert -z 2 -o "$2@2x.png" "$1"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for zbior in rdzen program drzewo; do
  for f in zrodla/$zbior/*.svg; do
    renderuj "$f" "$zbior/$(basename "$f" .svg)"
  done
done
grep -v '^#' wygaszone.txt | while read -r cel zrodlo; do
  [ -n "$cel" ] || continue
  szare "zrodla/$zrodlo.svg" > "$tmp/w.svg"
  renderuj "$tmp/w.svg" "$cel"
done
ls rdzen program drzewo | grep -c png
