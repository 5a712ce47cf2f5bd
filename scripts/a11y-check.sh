#!/usr/bin/env bash
# Starts Quillary under Xvfb with a private D-Bus session and the accessibility
# bus, then lists the accessible trees of its main window, find bar and
# dialogs, opening each with the keyboard, and checks names and Tab order.
#   scripts/a11y-check.sh [path/to/quillary]
# Exits 77 (skipped) when the tools it needs are missing: Debian packages
# xvfb, dbus-daemon, libglib2.0-bin, at-spi2-core, python3-pyatspi, xdotool.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
prog=$(realpath -m "${1:-$top/build/default/app/quillary}")
skip() { echo "SKIP: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (package dbus)"
command -v gdbus >/dev/null || skip "gdbus is not installed (package libglib2.0-bin)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus is not installed (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (package python3-pyatspi)"
command -v xdotool >/dev/null || skip "xdotool is not installed (package xdotool)"
[ -x "$prog" ] || { echo "no program at $prog"; exit 1; }

export PROG="$prog" TOP="$top"
# The display comes from on-xvfb.sh, which also sets the xcb platform.
exec "$top/scripts/on-xvfb.sh" dbus-run-session -- bash -c '
  # The accessibility bus is started on demand by the session bus; ask for it
  # before the program starts so Qt finds it.
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  for i in $(seq 1 50); do
    gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  workdir=$(mktemp -d)
  cp "$TOP/resources/runtime/Project1.ico" "$workdir/"
  cd "$workdir"
  QT_QPA_PLATFORM=xcb APPDATA="$workdir" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$PROG" & pid=$!
  /usr/bin/python3 "$TOP/scripts/a11y-tree.py"; rc=$?
  kill $pid 2>/dev/null; wait $pid 2>/dev/null
  kill $bus 2>/dev/null
  rm -rf "$workdir"
  exit $rc'
