#!/usr/bin/env bash
# Each folder below the window includes only the folders below itself:
#   window (main story bible config dialogs app) > session > editor > export
#   > import > backup > project > formats > model > settings > platform
# so nothing below the window includes a window folder or the session, and
# the session includes no window folder. The libraries' link lines keep the
# symbols in order and the QtCore-only libraries do not even see the widget
# headers; this catches what neither can see, such as an include of a window
# header for one inline function. The session and the folders under it but
# the editor and the platform include no widget header either: the session
# sees them through the editor's link line.
# Prints each offending line and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."

order=(main story bible config dialogs app session editor export import backup project formats model settings platform)
window=6  # the folders before this index are the window's
status=0
for ((i = ${#order[@]} - 1; i >= window; --i)); do
  folder=${order[i]}
  [ -d "$folder" ] || continue
  above=$(IFS='|'; echo "${order[*]:0:i}")
  found=$(grep -rnE "#include \"($above)/" --include='*.h' --include='*.cpp' "$folder")
  if [ -n "$found" ]; then
    echo "$folder/ includes a folder above it:"
    echo "$found"
    status=1
  fi
done

headers=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || qmake6 -query QT_INSTALL_HEADERS 2>/dev/null)
if [ -d "$headers/QtWidgets" ]; then
  names=$(cd "$headers/QtWidgets" && ls | grep -v '\.h$' | paste -sd '|')
  for folder in session export backup project formats model settings; do
    [ -d "$folder" ] || continue
    found=$(grep -rnE "#include <(QtWidgets/)?($names)>" --include='*.h' --include='*.cpp' "$folder")
    if [ -n "$found" ]; then
      echo "$folder/ includes a widget header:"
      echo "$found"
      status=1
    fi
  done
else
  echo "Qt's widget headers not found; their includes are not checked." >&2
fi
exit $status
