#!/usr/bin/env bash
# Runs one program on the xcb platform against a private Xvfb server, for tests
# that need the real X11 clipboard (the offscreen platform keeps its own) and
# for the accessibility check.
#   scripts/on-xvfb.sh program [arguments...]
# Exits 77 (skipped) when Xvfb is missing (package xvfb).
set -uo pipefail
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (package xvfb)"; exit 77; }

# Xvfb chooses a free display itself and writes its number once it accepts
# connections, so tests running side by side never race for one.
xdir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$xdir/display" 2>"$xdir/xvfb.log" & xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$xdir"' EXIT
for i in $(seq 1 100); do
  [ -s "$xdir/display" ] && break
  kill -0 $xvfb 2>/dev/null || break
  sleep 0.1
done
[ -s "$xdir/display" ] || { echo "Xvfb did not start:"; cat "$xdir/xvfb.log"; exit 1; }

DISPLAY=":$(head -n 1 "$xdir/display")" QT_QPA_PLATFORM=xcb "$@"
