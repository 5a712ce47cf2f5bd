#!/usr/bin/env bash
# The manual page renders at 80 columns without a warning, and names every
# command and flag that `quillary --help` names. Exits 77 (skipped) when man
# is not installed.
# manpage-check.sh PAGE PROGRAM
set -uo pipefail
page=$1 program=$2
if ! command -v man >/dev/null; then
  echo "SKIP: man is not installed (Debian package man-db)"
  exit 77
fi
status=0
rendered=$(MANWIDTH=80 man --warnings -l "$page" 2>"${TMPDIR:-/tmp}/manpage-check.$$")
warnings=$(cat "${TMPDIR:-/tmp}/manpage-check.$$"); rm -f "${TMPDIR:-/tmp}/manpage-check.$$"
if [ -n "$warnings" ]; then echo "FAIL: man warns:"; echo "$warnings"; status=1; fi
# man hyphenates and may use Unicode hyphens; compare plain words.
plain=$(sed 's/‐//g; s/−/-/g' <<<"$rendered" | tr -s ' \n' ' ')
help=$(QT_QPA_PLATFORM=offscreen "$program" --help) || { echo "FAIL: --help"; exit 1; }
while read -r word; do
  grep -qF -- "$word" <<<"$plain" || { echo "FAIL: the page lacks $word"; status=1; }
done < <(grep -oE '(^  quillary [a-z-]+|(^| )-[-a-z]+)' <<<"$help" | sed 's/^ *//' | sort -u)
[ $status -eq 0 ] && echo "the manual page renders cleanly and names what --help names"
exit $status
