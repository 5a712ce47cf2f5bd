#!/usr/bin/env bash
# Brings the translation sources (translations/<language>/<folder>.ts) up to
# date with the texts marked in the code: one file per folder and language,
# so that folders can be translated side by side. Texts that are gone are
# dropped; new ones come in unfinished, for a translator to fill in.
# scripts/update-translations.sh [folder...]   (default: every folder)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
folders=("$@")
[ ${#folders[@]} -eq 0 ] && folders=($(scripts/translated-folders.sh))
for folder in "${folders[@]}"; do
  for language in $(ls translations); do
    [ -d "translations/$language" ] || continue
    "$lupdate" -silent -locations none -I . -no-obsolete -source-language en -target-language "$language" \
      "$folder" -ts "translations/$language/$folder.ts" 2>&1 | grep -v "Ignoring definition of undeclared" >&2 || true
  done
done
