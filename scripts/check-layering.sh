#!/usr/bin/env bash
# Each folder below the window includes only the folders below itself:
#   window (main story bible config dialogs) > editor > export > import > backup > project > formats
#   > model > settings > platform
# The libraries' link lines keep the symbols in order and the QtCore-only
# libraries do not even see the widget headers; this catches what neither can
# see, such as an include of a window header for one inline function.
# Prints each offending line and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."

order=(main story bible config dialogs app editor export import backup project formats model settings platform)
status=0
for ((i = ${#order[@]} - 1; i >= 6; --i)); do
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
exit $status
