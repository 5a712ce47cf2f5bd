#!/bin/sh
# Regenerates resources/runtime/Project1.ico (the About box's picture) from
# the application icon resources/icons/app/quillary.svg: PNG renders at the
# usual icon sizes, packed by ImageMagick into one multi-size .ico.
# Needs the contact-sheet tool built first:
#   cmake --build --preset default --target quillary_artsheet
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${ARTSHEET:-$root/build/default/tests/quillary_artsheet}
svg=$root/resources/icons/app/quillary.svg
out=$root/resources/runtime/Project1.ico
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
pngs=
for size in 16 24 32 48 64 128 256; do
  QT_QPA_PLATFORM=offscreen "$tool" render "$svg" "$size" "$tmp/$size.png"
  pngs="$pngs $tmp/$size.png"
done
mkdir -p "$(dirname "$out")"
# shellcheck disable=SC2086
convert $pngs "$out"
echo "wrote $out"
