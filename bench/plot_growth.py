#!/usr/bin/env python3
"""Plots bench/growth.sh's figures: how start-up, memory, stats and the
exports grow with the words (at 1,000 scenes) and with the scenes (at 150
words a scene). Drawn with ImageMagick's `convert -draw`, on log-log axes.

    python3 bench/plot_growth.py growth.tsv docs/performance-growth.png
"""
import csv
import math
import os
import subprocess
import sys
import tempfile

COLOURS = ["#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd", "#8c564b", "#e377c2",
           "#7f7f7f", "#17becf", "#bcbd22"]
W, H = 620, 420
L, R, T, B = 70, 170, 36, 50


def ticks(lo, hi):
    out = []
    e = math.floor(math.log10(lo))
    while 10 ** e <= hi * 1.0001:
        for m in (1, 2, 5):
            v = m * 10 ** e
            if lo / 1.0001 <= v <= hi * 1.0001:
                out.append(v)
        e += 1
    return out


def label(v):
    if v >= 1e6:
        return "%gM" % (v / 1e6)
    if v >= 1e3:
        return "%gk" % (v / 1e3)
    return "%g" % v


def panel(path, title, xname, series):
    xs = [x for _, pts in series for x, _ in pts]
    ys = [y for _, pts in series for _, y in pts if y > 0]
    if not xs or not ys:
        return False
    x0, x1 = min(xs), max(xs)
    y0, y1 = min(ys), max(ys)
    y0, y1 = 10 ** math.floor(math.log10(y0)), 10 ** math.ceil(math.log10(y1))
    if x0 == x1:
        x1 = x0 * 10

    def px(x):
        return L + (math.log10(x) - math.log10(x0)) / (math.log10(x1) - math.log10(x0)) * (W - L - R)

    def py(y):
        return H - B - (math.log10(y) - math.log10(y0)) / (math.log10(y1) - math.log10(y0)) * (H - T - B)

    d = ["fill none", "stroke #000000", "line %d,%d %d,%d" % (L, H - B, W - R, H - B),
         "line %d,%d %d,%d" % (L, T, L, H - B)]
    text = ["fill #000000", "stroke none", "font-size 12"]
    for v in ticks(y0, y1):
        text.append("text %d,%d '%s'" % (8, py(v) + 4, label(v)))
        d.append("stroke #dddddd line %d,%d %d,%d" % (L, py(v), W - R, py(v)))
    for v in sorted(set(xs)):
        text.append("text %d,%d '%s'" % (px(v) - 12, H - B + 16, label(v)))
    text.append("text %d,%d '%s'" % ((W - R) / 2 - 40, H - 12, xname))
    text.append("font-size 14 text %d,%d '%s'" % (L, 22, title))
    for i, (name, pts) in enumerate(series):
        c = COLOURS[i % len(COLOURS)]
        pts = sorted(p for p in pts if p[1] > 0)
        coords = " ".join("%.1f,%.1f" % (px(x), py(y)) for x, y in pts)
        if len(pts) > 1:
            d.append("stroke %s stroke-width 2 fill none polyline %s" % (c, coords))
        for x, y in pts:
            d.append("stroke %s fill %s circle %.1f,%.1f %.1f,%.1f" % (c, c, px(x), py(y), px(x) + 3, py(y)))
        ly = T + 10 + i * 18
        d.append("stroke %s stroke-width 3 line %d,%d %d,%d" % (c, W - R + 10, ly, W - R + 30, ly))
        text.append("fill #000000 text %d,%d '%s'" % (W - R + 36, ly + 4, name))
    subprocess.run(["convert", "-size", "%dx%d" % (W, H), "xc:white", "-draw", " ".join(d),
                    "-draw", " ".join(text), path], check=True)
    return True


def main(src, out):
    rows = list(csv.DictReader(open(src), delimiter="\t"))
    val = {}
    for r in rows:
        val[(r["project"], r["what"])] = float(r["value"])
    projects = {r["project"]: (int(r["words"]), int(r["scenes"])) for r in rows}
    by_words = [p for p, (w, s) in projects.items() if s == 1000]
    by_scenes = [p for p, (w, s) in projects.items() if w == 150 * s]

    def series(ps, axis, whats):
        out = []
        for name, what, scale in whats:
            pts = [(projects[p][axis], val[(p, what)] * scale) for p in ps if (p, what) in val]
            if pts:
                out.append((name, pts))
        return out

    formats = ["rtf", "odt", "docx", "epub", "pdf", "html", "txt"]
    tmp = tempfile.mkdtemp()
    panels = []
    specs = [
        ("Start-up to the visible window (ms)", 0, by_words, "words (1,000 scenes)",
         [("Quillary", "startup_ms_q", 1), ("floor", "startup_ms_floor", 1)]),
        ("Start-up to the visible window (ms)", 1, by_scenes, "scenes (150 words each)",
         [("Quillary", "startup_ms_q", 1), ("floor", "startup_ms_floor", 1)]),
        ("Memory (MiB): start-up, stats, export peaks", 0, by_words, "words (1,000 scenes)",
         [("start-up", "startup_mib_q", 1), ("floor", "startup_mib_floor", 1),
          ("stats", "stats_mib", 1)] + [(f, "export_%s_mib" % f, 1) for f in formats]),
        ("stats and export CPU (s)", 0, by_words, "words (1,000 scenes)",
         [("stats wall", "stats_s", 1), ("wc -w wall", "wc_s", 1)] +
         [(f, "export_%s_cpu_s" % f, 1) for f in formats]),
    ]
    for i, (title, axis, ps, xname, whats) in enumerate(specs):
        path = os.path.join(tmp, "p%d.png" % i)
        if panel(path, title, xname, series(ps, axis, whats)):
            panels.append(path)
    rows_png = []
    for i in range(0, len(panels), 2):
        path = os.path.join(tmp, "r%d.png" % i)
        subprocess.run(["convert"] + panels[i:i + 2] + ["+append", path], check=True)
        rows_png.append(path)
    subprocess.run(["convert"] + rows_png + ["-append", "-colors", "48", out], check=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
