#!/usr/bin/env bash
# Growth of start-up, memory, stats and the exports with the size of the book.
#   bench/growth.sh OUT.tsv QUILLARY FLOOR PROJECT...
# For each project (made with scripts/make-novel.sh): the median start-up
# time and memory of three interleaved runs against the floor
# (../shared/bench/startup.sh), `quillary stats` against `wc -w` over the
# scene files, and each export's wall time, CPU time and peak memory
# (/usr/bin/time). One line per figure: project words scenes what value.
set -euo pipefail
out=${1:?usage: growth.sh OUT.tsv QUILLARY FLOOR PROJECT...}
Q=$(realpath "${2:?}") floor=$(realpath "${3:?}")
shift 3
top=$(cd "$(dirname "$0")/.." && pwd)
startup=$top/../shared/bench/startup.sh
[[ -x $startup ]] || startup=/work/shared/bench/startup.sh
rt=$top/resources/runtime
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'project\twords\tscenes\twhat\tvalue\n' > "$out"
for p in "$@"; do
  p=$(realpath "$p")
  name=$(basename "$p")
  words=$(python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(sum(s['words'] for c in d['chapters'] for s in c['scenes']))" "$p/project.quillary")
  scenes=$(ls "$p/scenes" | grep -c '^scene[0-9]*\.rtf$' || true)
  row() { printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$words" "$scenes" "$1" "$2" >> "$out"; }

  "$startup" -n 3 --compare --raw "$tmp/s.tsv" \
    --prog floor '^perf-floor-11$' "$floor" \
    --prog q '^Quillary - ' "sh -c 'cd $rt && exec $Q $p'" > "$tmp/s.out" 2>&1 || true
  python3 - "$tmp/s.tsv" > "$tmp/s.med" <<'PY'
import csv, statistics, sys
rows = [r for r in csv.reader(open(sys.argv[1]), delimiter='\t')]
head, rows = rows[0], rows[1:]
col = {h: i for i, h in enumerate(head)}
by = {}
for r in rows:
    if r[col['ms']] in ('', '-') or r[col['vmrss_kib']] in ('', '-'): continue
    by.setdefault(r[col['label']], []).append(r)
for label, rs in by.items():
    ms = statistics.median(float(r[col['ms']]) for r in rs)
    rss = statistics.median(float(r[col['vmrss_kib']]) for r in rs) / 1024
    print(label, ms, rss)
PY
  while read -r label ms rss; do
    row "startup_ms_$label" "$ms"; row "startup_mib_$label" "$rss"
  done < "$tmp/s.med"

  /usr/bin/time -f '%e %U %S %M' -o "$tmp/t" "$Q" stats "$p" > /dev/null 2>&1
  read -r e u s m < <(tail -n 1 "$tmp/t"); row stats_s "$e"; row stats_mib "$(( m / 1024 ))"
  /usr/bin/time -f '%e %U %S %M' -o "$tmp/t" sh -c "cat '$p'/scenes/*.rtf | wc -w" > /dev/null 2>&1
  read -r e u s m < <(tail -n 1 "$tmp/t"); row wc_s "$e"

  for f in rtf odt docx epub pdf html txt; do
    rm -f "$tmp/book.$f"
    /usr/bin/time -f '%e %U %S %M' -o "$tmp/t" "$Q" export "$p" --output "$tmp/book.$f" > /dev/null 2>&1 || true
    # A failed export is left out (time's first line then says so).
    grep -q 'exited with non-zero' "$tmp/t" && continue
    read -r e u s m < <(tail -n 1 "$tmp/t")
    row "export_${f}_s" "$e"; row "export_${f}_cpu_s" "$(python3 -c "print($u+$s)")"
    row "export_${f}_mib" "$(( m / 1024 ))"
  done
done
