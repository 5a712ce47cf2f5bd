#!/bin/sh
# Renders docs/icons.png (every icon at 16 and 32, light and dark) and
# docs/themes.png (the main window in each of the 40 themes), then reduces
# them to 256 colours to keep the repository small. Optional argument: a
# folder for the full-size shot of each theme.
# Needs: cmake --build --preset default --target quillary_artsheet
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${ARTSHEET:-$root/build/default/tests/quillary_artsheet}
appdata=$(mktemp -d)
trap 'rm -rf "$appdata"' EXIT
export QT_QPA_PLATFORM=offscreen APPDATA="$appdata"
mkdir -p "$root/docs"
"$tool" icons "$root/docs/icons.png"
# The About box reads Project1.ico from the working directory.
(cd "$root/resources/runtime" && "$tool" themes "$root/docs/themes.png" ${1:+"$1"})
for f in icons themes; do
  convert "$root/docs/$f.png" -dither None -colors 256 "PNG8:$root/docs/$f.png"
done
