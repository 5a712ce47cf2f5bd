#!/usr/bin/env bash
# Makes docs/search-and-replace.png: a small project whose scenes mention a
# lantern, opened under Xvfb, with Search and Replace showing the matches.
# Needs the default build (build/default/app/quillary) and xdotool.
source "$(dirname "$0")/shoot-setup.sh"
printf '[NewProject]\nProjectChapters=3\nProjectScenes=2\n' > "$root/appdata/Quillary/quillary.ini"
"$Q" new "$root/Novel" --name "The Harbour Light" --author "A. Writer" >/dev/null
python3 - "$root/Novel" <<'PY'
import json, os, sys
folder = sys.argv[1]
index = os.path.join(folder, 'project.quillary')
d = json.load(open(index))
book = [
    ("The Harbour", [("Arrival", "Mara saw the lantern swinging above the quay long before the ferry docked."),
                     ("The keeper's house", "The keeper kept a brass lantern by the door and polished it every evening.")]),
    ("The Storm", [("Night watch", "All night the lantern burned in the tower while the sea climbed the rocks. "
                                   "At dawn the wind tore the shutters. Mara carried a second lantern up the stairs when the first one failed."),
                   ("The wreck", "Nothing was left of the boat but a broken mast and a lantern wedged between the rocks.")]),
    ("Morning", [("Departure", "She left the lantern on the sill for whoever came next."),
                 ("The road", "The road ran inland, away from the sea, and she did not look back.")]),
]
def rtf(text):
    return '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\n\\pard\\f0\\fs24 ' + text + '\\par\n}\n'
total = 0
for chapter, (name, scenes) in zip(d['chapters'], book):
    chapter['name'] = name
    words = 0
    for scene, (title, text) in zip(chapter['scenes'], scenes):
        scene['name'] = title
        scene['words'] = len(text.split())
        words += scene['words']
        open(os.path.join(folder, 'scenes', scene['fileName']), 'w').write(rtf(text))
    total += words
    chapter['words'] = words
    chapter['total'] = total
json.dump(d, open(index, 'w'), indent=2, ensure_ascii=False)
open(os.path.join(folder, 'notes.rtf'), 'w').write(rtf("Check the lantern colours against the harbour chart."))
PY
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
  cd '$top/resources/runtime'; '$Q' '$root/Novel' & pid=\$!
  xdotool search --sync --onlyvisible --name '^Quillary' windowfocus --sync >/dev/null
  sleep 1
  xdotool key ctrl+h
  dialog=\$(xdotool search --sync --onlyvisible --name '^Search and Replace\$' | head -1)
  xdotool windowmove \$dialog 330 140 windowfocus --sync \$dialog
  xdotool type --delay 20 lantern; xdotool key Tab; xdotool type --delay 20 lamp; xdotool key alt+s
  sleep 2
  import -window root '$root/shot.png'
  kill \$pid
"
convert "$root/shot.png" -crop 1110x665+0+0 +repage "$top/docs/search-and-replace.png"
