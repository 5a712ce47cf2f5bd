#!/usr/bin/env bash
# Makes docs/statistics.png: a project with three months of a daily log, a
# word goal and a deadline, opened under Xvfb with Tools, Statistics showing.
# Needs the default build (build/default/app/quillary) and xdotool.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
Q=$top/build/default/app/quillary
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/appdata/Quillary"
export APPDATA="$root/appdata"
printf '[NewProject]\nProjectChapters=4\nProjectScenes=3\n[Goals]\nDailyGoal=1000\n' \
  > "$root/appdata/Quillary/quillary.ini"
"$Q" new "$root/Novel" --name "The Harbour Light" --author "A. Writer" >/dev/null
python3 - "$root/Novel" <<'PY'
import datetime, json, os, random, sys
folder = sys.argv[1]
index = os.path.join(folder, 'project.quillary')
d = json.load(open(index))
random.seed(7)
names = ["The Harbour", "The Storm", "Morning", "The Road Inland"]
words = "the lantern swung above the quay while the ferry came in slowly through the fog".split()
def rtf(text):
    return '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\n\\pard\\f0\\fs24 ' + text + '\\par\n}\n'
for n, (chapter, name) in enumerate(zip(d['chapters'], names)):
    chapter['name'] = name
    for scene in chapter['scenes']:
        count = random.randint(1500, 4500) if n < 3 else random.randint(0, 800)
        text = ' '.join(random.choice(words) for _ in range(count))
        scene['words'] = count
        scene['goal'] = 4000
        open(os.path.join(folder, 'scenes', scene['fileName']), 'w').write(rtf(text))
today = datetime.date.today()
d['settings']['wordGoal'] = 90000
d['settings']['deadline'] = (today + datetime.timedelta(days=60)).isoformat()
json.dump(d, open(index, 'w'), indent=2, ensure_ascii=False)
lines = []
for back in range(89, 0, -1):
    day = today - datetime.timedelta(days=back)
    if random.random() < 0.2 and back > 9:
        continue  # a day off
    w = random.randint(300, 1600) if random.random() > 0.08 else -random.randint(50, 400)
    lines.append(f"{day.isoformat()} {w}")
open(os.path.join(folder, 'progress.log'), 'w').write('\n'.join(lines) + '\n')
PY
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
  cd '$top/resources/runtime'; '$Q' '$root/Novel' & pid=\$!
  xdotool search --sync --onlyvisible --name '^Quillary' windowfocus --sync >/dev/null
  sleep 1
  xdotool key alt+t t
  dialog=\$(xdotool search --sync --onlyvisible --name '^Statistics\$' | head -1)
  xdotool windowmove \$dialog 0 0 windowfocus --sync \$dialog
  xdotool key Tab
  sleep 0.3
  xdotool key alt+w Down
  sleep 1
  import -window root '$root/shot.png'
  kill \$pid
"
convert "$root/shot.png" -crop 640x560+0+0 +repage "$top/docs/statistics.png"
