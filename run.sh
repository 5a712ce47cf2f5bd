#!/usr/bin/env bash
# Builds Quillary (installing what the build needs) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): run it under Xvfb with: xvfb-run -a -s \"-screen 0 1280x800x24\" ./run.sh"
  exit 1
fi
# The program reads its runtime files (Project1.ico) from the working directory.
cd resources/runtime
exec ../../build/default/app/quillary
