#!/usr/bin/env bash
# Makes docs/focus-mode.png: a small project opened at its first scene under
# Xvfb, names in colour and spelling on, then F11 pressed for focus mode
# (typewriter scrolling and the paragraph highlight on).
# Needs the default build (build/default/app/quillary) and hunspell-en-us.
source "$(dirname "$0")/shoot-setup.sh"
"$Q" new "$root/Novel" --name "The Harbour Light" --author "A. Writer" >/dev/null
place=$(python3 - "$root/Novel" <<'PY'
import json, os, sys
folder = sys.argv[1]
p = os.path.join(folder, 'project.quillary'); d = json.load(open(p))
c = d['characters']; l = d['locations']; i = d['items']
c[0].update(shortName='Zoë', fullName='Zoë Marlow', aliases='the Captain')
c[1].update(shortName='Ann', fullName='Ann Lee', aliases='Annie')
l[0].update(shortName='Gullrock', longName='Gullrock Harbour', aliases='the harbour')
i[0].update(shortName='lantern', longName='brass lantern', aliases='')
d['settings']['spellingLanguage'] = 'en_US'
chapter = d['chapters'][0]; scene = chapter['scenes'][0]
# RTF as it stands in the file: \u235? is the e with diaeresis.
paras = [
    "Zo\\u235? Marlow climbed the steps with the brass lantern swinging from her hand. Below, "
    "Gullrock Harbour lay black and still, and the boats knocked against the quay as if "
    "they were asking to be let in.",
    "Ann Lee was waiting by the door. \"The Captain is late,\" Annie said, and held out the "
    "book. Zo\\u235? took it without a word and turned to the last page she had written.",
    "She wrote the date, then the weathr, then crossed both out. The wind had turned in the "
    "night; she could feel it in the glass before she heard it in the rigging.",
    "\"He will come,\" she said at last. \"He always comes when the light is lit.\"",
]
body = ''.join('\\pard\\f0\\fs16 ' + t + '\\par\n' for t in paras)
open(os.path.join(folder, 'scenes', scene['fileName']), 'w').write(
    '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Tahoma;}}\n' + body + '}\n')
json.dump(d, open(p, 'w'), indent=2, ensure_ascii=False)
print('%d,%d,%d' % (chapter['id'], scene['id'], 10000))
PY
)
cat > "$root/appdata/Quillary/quillary.ini" <<INI
[View]
ColorShow=1
[Focus]
Highlight=1
[Recent]
Project1=$root/Novel
Place1=$place
INI
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
  cd '$top/resources/runtime'; '$Q' '$root/Novel' & pid=\$!
  sleep 5
  # No window manager here: the window is given the keyboard by hand.
  win=\$(xdotool search --onlyvisible --name '^Quillary' | head -1)
  xdotool windowfocus --sync \$win
  xdotool key --window \$win F11
  # Nor anyone to make it full screen: that too by hand.
  sleep 1
  xdotool windowmove --sync \$win 0 0 windowsize --sync \$win 1280 800
  sleep 2
  import -window root '$root/shot.png'
  kill \$pid
"
cp "$root/shot.png" "$top/docs/focus-mode.png"
