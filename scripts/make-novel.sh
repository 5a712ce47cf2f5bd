#!/usr/bin/env bash
# Makes the novel the performance records open from the command line: a
# project of 100 chapters of 10 scenes, 150 words each (150,000 words),
# with ten characters, locations and items, in DIR (absent or empty).
#   scripts/make-novel.sh DIR [path/to/quillary]
# CHAPTERS, SCENES (per chapter) and WORDS (per scene) in the environment
# make other sizes, as the growth measurements in docs/performance.md do.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: make-novel.sh DIR [quillary]}
Q=${2:-$top/build/default/app/quillary}
appdata=$(mktemp -d)
trap 'rm -rf "$appdata"' EXIT
mkdir -p "$appdata/Quillary"
printf '[NewProject]\nProjectChapters=%s\nProjectScenes=%s\nProjectCharacters=10\nProjectLocations=10\nProjectItems=10\n' \
  "${CHAPTERS:-100}" "${SCENES:-10}" > "$appdata/Quillary/quillary.ini"
APPDATA=$appdata "$Q" new "$dir" --name Novel --author Me >/dev/null
python3 - "$dir" "${WORDS:-150}" <<'PY'
import json, os, sys
folder = sys.argv[1]
per_scene = int(sys.argv[2])
index = os.path.join(folder, 'project.quillary')
d = json.load(open(index))
words = ["the", "morning", "light", "fell", "across", "a", "quiet", "street", "where", "nobody",
         "walked", "except", "Anna", "and", "her", "dog", "waiting", "for", "letter", "again"]
def scene_text(seed):
    out = []
    for i in range(per_scene):
        w = words[(i * 7 + seed) % 20]
        if i % 23 == 0:
            w = '{\\b ' + w + '}'
        elif i % 31 == 0:
            w = '{\\i ' + w + '}'
        out.append(w)
        if i % 75 == 74 and i + 1 < per_scene:
            out.append('\\par\n')
    body = ' '.join(out).replace(' \\par\n ', '\\par\n')
    return '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\n\\pard\\f0\\fs20 ' + body + '.\\par\n}\n'
n = 0
total = 0
for chapter in d['chapters']:
    chapter_words = 0
    for scene in chapter['scenes']:
        with open(os.path.join(folder, 'scenes', scene['fileName']), 'w') as f:
            f.write(scene_text(n))
        n += 1
        scene['words'] = per_scene
        chapter_words += per_scene
        scene['total'] = chapter_words
    total += chapter_words
    chapter['words'] = chapter_words
    chapter['total'] = total
json.dump(d, open(index, 'w'), indent=2, ensure_ascii=False)
PY
