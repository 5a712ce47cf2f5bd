#!/usr/bin/env bash
# Starts Quillary under Xvfb, presses Enter on any start-up message box and
# saves a screenshot of the screen: scripts/screenshot.sh out.png [width height]
set -euo pipefail
out=$(realpath -m "${1:-shot.png}")
w=${2:-1280}; h=${3:-800}
top=$(cd "$(dirname "$0")/.." && pwd)
export OUT="$out" TOP="$top"
xvfb-run -a -s "-screen 0 ${w}x${h}x24" bash -c '
  cd "$TOP/resources/runtime"
  "$TOP/build/default/app/quillary" & pid=$!
  for i in $(seq 1 50); do
    sleep 0.2
    if xdotool search --name "^Quillary$" >/dev/null 2>&1 && [ "$(xdotool search --onlyvisible --name "^Quillary$" | wc -l)" -ge 1 ]; then break; fi
  done
  sleep 1
  for i in 1 2 3; do xdotool key --clearmodifiers Return 2>/dev/null || true; sleep 0.3; done
  import -window root "$OUT"
  kill $pid'
echo "$out"
