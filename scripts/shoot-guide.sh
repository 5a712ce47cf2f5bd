#!/usr/bin/env bash
# Makes the pictures of the user guide (docs/guide/images/*.png) and
# docs/dialog-de.png and docs/main-window-de.png: a small project with a story
# bible, opened under Xvfb, and the window and its dialogs as the author
# sees them. Needs the default build (build/default/app/quillary), xdotool,
# ImageMagick and hunspell-en-us.
source "$(dirname "$0")/shoot-setup.sh"
out=$top/docs/guide/images
mkdir -p "$out"
printf '[NewProject]\nProjectChapters=3\nProjectScenes=2\n' > "$root/appdata/Quillary/quillary.ini"
"$Q" new "$root/Novel" --name "The Harbour Light" --author "A. Writer" >/dev/null

# The book: three chapters of two scenes, names of the bible in the text, two
# words misspelt, the second chapter's first scene with its details, and a
# snapshot and a scene copy in the backups.
python3 - "$root/Novel" <<'PY'
import json, os, sys, zipfile
folder = sys.argv[1]
index = os.path.join(folder, 'project.quillary')
d = json.load(open(index))
c, l, i = d['characters'], d['locations'], d['items']
c[0].update(shortName='Mara', fullName='Mara Quill', aliases='the keeper\'s daughter',
            shortDesc='keeps the light')
c[1].update(shortName='Tobias', fullName='Tobias Venn', aliases='Toby', shortDesc='ferryman')
c[2].update(shortName='Ann', fullName='Ann Lee', aliases='Annie', shortDesc='harbour master')
l[0].update(shortName='Gullrock', longName='Gullrock Harbour', aliases='the harbour')
l[1].update(shortName='Lighthouse', longName='the lighthouse on Gull Point', aliases='the tower')
l[2].update(shortName='Saltmarket', longName='Saltmarket Street', aliases='')
i[0].update(shortName='lantern', longName='brass lantern', aliases='')
i[1].update(shortName='Logbook', longName='', aliases='')
i[2].update(shortName='Compass', longName='', aliases='')
d['settings']['spellingLanguage'] = 'en_US'
book = [
    ("The Harbour", [("Arrival", ["Mara saw the lantern swinging above Gullrock Harbour long before the ferry docked.",
                                  "Tobias threw the rope ashore and grinned at her."]),
                     ("The keeper's house", ["The keeper kept a brass lantern by the door and polished it every evening."])]),
    ("The Storm", [("Night watch", ["All night the lantern burned in the Lighthouse while the sea climbed the rocks.",
                                    "At dawn the wind tore the shutters. Mara carried a second lantern up the stairs when the first one failed.",
                                    "Ann Lee was waiting by the door with the Logbook. \"The ferry is late,\" Annie said, and Mara wrote the weathr in it without a word.",
                                    "Toby had promised to bring the Compass up from Saltmarket Street, but the boats were stil in the harbour."]),
                   ("The wreck", ["Nothing was left of the boat but a broken mast and a lantern wedged between the rocks."])]),
    ("Morning", [("Departure", ["She left the lantern on the sill for whoever came next."]),
                 ("The road", ["The road ran inland, away from the sea, and she did not look back."])]),
]
def esc(s):
    out = ''
    for ch in s:
        if ch in '\\{}': out += '\\' + ch
        elif ord(ch) > 127: out += '\\u%d?' % ord(ch)
        else: out += ch
    return out
def rtf(paras):
    return ('{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\n' +
            ''.join('\\pard\\f0\\fs24 ' + esc(p) + '\\par\n' for p in paras) + '}\n')
shown = None
for chapter, (name, scenes) in zip(d['chapters'], book):
    chapter['name'] = name
    for scene, (title, paras) in zip(chapter['scenes'], scenes):
        scene['name'] = title
        scene['words'] = sum(len(p.split()) for p in paras)
        open(os.path.join(folder, 'scenes', scene['fileName']), 'w').write(rtf(paras))
        if title == 'Night watch':
            scene['shortDesc'] = 'The storm reaches the light'
            scene['viewpoint'] = c[0]['id']
            scene['date'] = '1897-10-14'
            scene['time'] = '23:00'
            scene['description'] = 'Mara keeps the light burning through the night; Ann brings news of the late ferry.'
            shown = (chapter['id'], scene['id'])
days = ['1897-10-12', '1897-10-13', '1897-10-14', '1897-10-11', '1897-10-16', '1897-10-17']
tellers = [c[0]['id'], c[1]['id'], c[0]['id'], c[1]['id'], c[0]['id'], c[2]['id']]
statuses = ['Done', 'Edit1', 'Draft', 'Draft', 'Outline', 'Outline']
k = 0
for chapter in d['chapters']:
    for scene in chapter['scenes']:
        if scene.get('viewpoint', -1) == -1: scene['viewpoint'] = tellers[k]
        scene['date'] = scene.get('date') or days[k]
        scene['status'] = statuses[k]
        scene['goal'] = 1500
        k += 1
d['settings']['wordGoal'] = 80000
json.dump(d, open(index, 'w'), indent=2, ensure_ascii=False)
today = __import__('datetime').date.today()
open(os.path.join(folder, 'progress.log'), 'w').write(''.join(
    '%s %d\n' % (today - __import__('datetime').timedelta(days=i), w)
    for i, w in enumerate([420, 1210, 980, 0, 640, 1530, 870, 1100, 0, 0, 760, 1320, 990, 450]) if w))
open(os.path.join(folder, 'notes.rtf'), 'w').write(rtf(["Check the lantern colours against the harbour chart."]))
backups = os.path.join(folder, 'backups')
os.makedirs(os.path.join(backups, 'scenes'), exist_ok=True)
names = ['project.quillary', 'notes.rtf'] + ['scenes/' + f for f in sorted(os.listdir(os.path.join(folder, 'scenes')))]
words = sum(s['words'] for ch in d['chapters'] for s in ch['scenes'])
for stamp in ('20261230-091500', '20270102-174000'):
    with zipfile.ZipFile(os.path.join(backups, 'snapshot-%s.zip' % stamp), 'w', zipfile.ZIP_DEFLATED) as z:
        for n in names:
            z.write(os.path.join(folder, n), n)
        z.comment = json.dumps({'quillary': 'snapshot', 'words': words}, separators=(',', ':')).encode()
open(os.path.join(backups, 'scenes', 'scene%d-20270102-181000.rtf' % shown[1]), 'w').write(
    rtf(["All night the lantern burned in the Lighthouse."]))
ini = os.path.join(os.environ['APPDATA'], 'Quillary', 'quillary.ini')
open(ini, 'a').write('[View]\nColorShow=1\n[Recent]\nProject1=%s\nPlace1=%d,%d,0\n' % (folder, shown[0], shown[1]))
PY
printf '# The Lighthouse\n\n## Chapter One\n\nThe light had burned for a hundred years.\n\n* * *\n\nThen one night it went out.\n\n## Chapter Two\n\nNobody on the island slept.\n' > "$root/lighthouse.md"

export TOP="$top" Q ROOT="$root"
# One start of the program per picture: a dialog is left by ending the run.
shoot() {
  xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    set -e
    win() { timeout 15 xdotool search --sync --onlyvisible --name "$1" | head -1; }
    cd "$TOP/resources/runtime"
    "$Q" "$ROOT/Novel" & pid=$!
    main=$(win "^Quillary")
    xdotool windowfocus --sync "$main"
    sleep 3
    '"$2"'
    sleep 1.5
    import -window "${shot:-$main}" "$ROOT/'"$1"'.png"
    kill $pid; wait $pid 2>/dev/null || true
  '
}
shoot main 'xdotool mousemove 868 120 click 1; sleep 1; xdotool mousemove 500 400 click 1'
shoot search 'xdotool key ctrl+h
  d=$(win "^Search and Replace$"); xdotool windowmove "$d" 330 140 windowfocus --sync "$d"
  xdotool type --delay 20 lantern; xdotool key Tab; xdotool type --delay 20 lamp; xdotool key alt+s
  shot=root'
shoot export 'xdotool key alt+p; sleep 0.5; xdotool key e; shot=$(win "^Export")'
shoot restore 'xdotool key alt+p; sleep 0.5; xdotool key r; shot=$(win "^Restore")'
shoot import 'xdotool key alt+p; sleep 0.5; xdotool key i; sleep 1.5
  xdotool type --delay 10 "$ROOT/lighthouse.md"; xdotool key Return; sleep 2
  shot=$(xdotool search --onlyvisible --name "Import" | tail -1)'
shoot help 'xdotool key F1; shot=$(win "^Quillary Help$")'
shoot outline 'xdotool key alt+t; sleep 0.5; xdotool key o; shot=$(win "Outline")'
shoot timeline 'xdotool key alt+t; sleep 0.5; xdotool key t; shot=$(win "Timeline")'
shoot statistics 'xdotool key alt+t; sleep 0.5; xdotool key i; shot=$(win "Statistics")'
shoot focus 'xdotool windowsize "$main" 1280 800; sleep 0.5; xdotool key F11; sleep 1; shot=root'
# The Export dialog in German, for the README (docs/dialog-de.png).
LANGUAGE=de LANG=de_DE.UTF-8 shoot export-de 'xdotool key alt+p; sleep 0.5; xdotool key e; shot=$(win "^Exportieren$")'
# The main window in German, for the README (docs/main-window-de.png).
LANGUAGE=de LANG=de_DE.UTF-8 shoot main-de 'xdotool mousemove 868 120 click 1; sleep 1; xdotool mousemove 500 400 click 1'
convert "$root/main.png" -strip "$out/main-window.png"
# The editor with names in colour and spelling marks, and the details strip
# with the bible beside it, cut from the main window.
convert "$root/main.png" -crop 560x300+270+90 +repage -strip "$out/names-and-spelling.png"
convert "$root/main.png" -crop 920x300+190+365 +repage -strip "$out/scene-details.png"
convert "$root/search.png" -crop 1110x665+0+0 +repage -strip "$out/search-and-replace.png"
for n in export restore import help outline timeline statistics; do convert "$root/$n.png" -strip "$out/$n.png"; done
convert "$root/export-de.png" -strip "$top/docs/dialog-de.png"
convert "$root/focus.png" -strip "$out/focus-mode.png"
convert "$root/main-de.png" -strip "$top/docs/main-window-de.png"
ls -l "$out"
