#!/usr/bin/env bash
# Validates the menu entry and the AppStream metadata; any error or warning
# fails. Exits 77 (skipped) when a validator is not installed.
# validate.sh DESKTOP_FILE METAINFO_FILE
set -uo pipefail
desktop=$1 metainfo=$2
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (Debian packages desktop-file-utils, appstream)"
    exit 77
  fi
done
status=0
out=$(desktop-file-validate "$desktop" 2>&1) || status=1
if [ -n "$out" ]; then echo "$out"; status=1; fi
# appstreamcli reports warnings with a "W:" prefix, errors with "E:".
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || status=1
echo "$out"
if grep -qE '^[EW]: ' <<<"$out"; then status=1; fi
[ $status -eq 0 ] && echo "desktop entry and metainfo are valid"
exit $status
