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
python3 - "$dir" "${WORDS:-150}" "${CHAPTERS:-100}" "${SCENES:-10}" <<'PY'
import json, os, sys
folder = sys.argv[1]
per_scene = int(sys.argv[2])
want_chapters, want_scenes = int(sys.argv[3]), int(sys.argv[4])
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
if len(d['chapters']) != want_chapters or len(d['chapters'][0]['scenes']) != want_scenes:
    # More than New Project makes: the outline is written here, with
    # identifiers not used by the story bible.
    used = {r['id'] for kind in ('characters', 'locations', 'items') for r in d[kind]}
    free = (i for i in range(10000) if i not in used)
    scene_proto = dict(d['chapters'][0]['scenes'][0])
    chapter_proto = {k: v for k, v in d['chapters'][0].items() if k != 'scenes'}
    for chapter in d['chapters']:
        for scene in chapter['scenes']:
            os.remove(os.path.join(folder, 'scenes', scene['fileName']))
    chapters = []
    for c in range(want_chapters):
        chapter = dict(chapter_proto, id=next(free), name='Chapter %d' % (c + 1))
        chapter['scenes'] = []
        for k in range(want_scenes):
            sid = next(free)
            chapter['scenes'].append(dict(scene_proto, id=sid, name='Scene %d' % (k + 1),
                                          fileName='scene%d.rtf' % sid))
        chapters.append(chapter)
    d['chapters'] = chapters
    d['counters']['chapterCount'] = want_chapters
    d['counters']['sceneCount'] = want_chapters * want_scenes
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
