#!/usr/bin/env bash
# Makes docs/names-and-spelling.png: a small project with bible names and
# two misspellings, opened under Xvfb with the name colours on.
# Needs the default build (build/default/app/quillary) and hunspell-en-us.
source "$(dirname "$0")/shoot-setup.sh"
cat > "$root/appdata/Quillary/quillary.ini" <<INI
[View]
ColorShow=1
ColorCharacter=clRed
ColorLocation=clGreen
ColorItem=clBlue
INI
"$Q" new "$root/Novel" --name "The Harbour Light" --author "A. Writer"
python3 - "$root/Novel/project.quillary" <<'PY'
import json,sys
p=sys.argv[1]; d=json.load(open(p))
c=d['characters']; l=d['locations']; i=d['items']
c[0].update(shortName='Zoë', fullName='Zoë Marlow', aliases='the Captain')
c[1].update(shortName='Ann', fullName='Ann Lee', aliases='Annie')
c[2].update(shortName='Tobias', fullName='Tobias Venn', aliases='Toby')
l[0].update(shortName='Gullrock', longName='Gullrock Harbour', aliases='the harbour')
l[1].update(shortName='Saltmarket', longName='Saltmarket Street', aliases='')
l[2].update(shortName='Lighthouse', longName='', aliases='')
i[0].update(shortName='lantern', longName='brass lantern', aliases='')
i[1].update(shortName='Logbook', longName='', aliases='')
i[2].update(shortName='Compass', longName='', aliases='')
d['settings']['spellingLanguage']='en_US'
json.dump(d,open(p,'w'),indent=2,ensure_ascii=False)
PY
python3 - "$root/Novel/notes.rtf" <<'PY'
import sys
paras=["Zoë Marlow climbed the steps of the Lighthouse with the brass lantern swinging from her hand. Below, Gullrock Harbour lay black and still.",
"Ann Lee was waiting by the door. \"The Captain is late,\" Annie said, and held out the Logbook. Zoë took it without a word.",
"Tobias had promised to bring the Compass up from Saltmarket Street, but the wind had turned and the boats were stil in the harbour.",
"She wrote the date, then the weathr, then crossed both out. Toby would be here by moonrise, or he would not come at all."]
def esc(s):
    out=''
    for ch in s:
        o=ord(ch)
        if ch in '\\{}': out+='\\'+ch
        elif o>127: out+='\\u%d?'%o
        else: out+=ch
    return out
body=''.join('\\pard\\f0\\fs24 '+esc(p)+'\\par\n' for p in paras)
open(sys.argv[1],'w').write('{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\n'+body+'}\n')
PY
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
  cd '$top/resources/runtime'; '$Q' '$root/Novel' & pid=\$!
  sleep 6
  import -window root '$root/shot.png'
  kill \$pid
"
convert "$root/shot.png" -crop 1110x665+0+0 +repage "$top/docs/names-and-spelling.png"
