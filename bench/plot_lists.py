#!/usr/bin/env python3
"""Plots how the list operations' cost grows with the rows in the list.

Input: the JSON of bench_story (--benchmark_out=story.json --benchmark_out_format=json).
Output: a PNG, drawn with ImageMagick's `convert -draw` (no plotting library needed).

    python3 bench/plot_lists.py story.json docs/performance-lists.png
"""
import json
import subprocess
import sys

OPS = [
    ("BM_AddCharacter", "add one character (sorted list)", "#1f77b4"),
    ("BM_ChapterSelect", "chapter selection (two chapters)", "#9467bd"),
]
W, H = 900, 560
L, R, T, B = 80, 260, 40, 60  # margins


def main(src, out):
    data = json.load(open(src))
    series = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name, _, arg = b["run_name"].partition("/")
        if not arg.isdigit():
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        series.setdefault(name, {})[int(arg)] = b["cpu_time"] * scale
    xmax = 5000
    ymax = max(max(v.values()) for v in series.values())
    ymax = max(16.0, ymax) * 1.1

    def px(x, y):
        return L + (W - L - R) * x / xmax, H - B - (H - T - B) * y / ymax

    draw = []
    # Axes, grid and labels.
    draw += ["stroke black fill none", f"line {L},{H-B} {W-R},{H-B}", f"line {L},{T} {L},{H-B}"]
    for x in range(0, xmax + 1, 1000):
        X, _ = px(x, 0)
        draw += [f"line {X:.0f},{H-B} {X:.0f},{H-B+5}",
                 f"stroke none fill black text {X-12:.0f},{H-B+20} '{x}'", "stroke black fill none"]
    step = 2 if ymax < 20 else 5 if ymax < 60 else 20
    y = 0
    while y <= ymax:
        _, Y = px(0, y)
        draw += [f"stroke #dddddd line {L+1},{Y:.0f} {W-R},{Y:.0f}", "stroke black",
                 f"stroke none fill black text {L-35:.0f},{Y+4:.0f} '{y:g}'", "stroke black fill none"]
        y += step
    # The one-frame line.
    _, Y16 = px(0, 16)
    draw += [f"stroke #888888 stroke-width 2 line {L},{Y16:.0f} {W-R},{Y16:.0f}",
             "stroke-width 1 stroke black",
             f"stroke none fill #555555 text {W-R-90},{Y16-6:.0f} '16 ms (one frame)'"]
    for i, (name, label, colour) in enumerate(OPS):
        pts = sorted(series.get(name, {}).items())
        if not pts:
            continue
        coords = " ".join(f"{px(x, y)[0]:.1f},{px(x, y)[1]:.1f}" for x, y in pts)
        draw += [f"stroke {colour} stroke-width 2 fill none polyline {coords}", "stroke-width 1"]
        for x, y in pts:
            X, Y = px(x, y)
            draw += [f"fill {colour} stroke none circle {X:.1f},{Y:.1f} {X+3:.1f},{Y:.1f}"]
        ly = T + 20 + 24 * i
        draw += [f"stroke {colour} stroke-width 3 line {W-R+15},{ly} {W-R+40},{ly}", "stroke-width 1",
                 f"stroke none fill black text {W-R+46},{ly+4} '{label}'"]
    draw += [f"stroke none fill black text {L+(W-L-R)//2-40},{H-15} 'rows in the list'",
             f"text 10,{T-15} 'ms of CPU per operation (bench_story, cpu_time; 2-core machine)'"]
    cmd = ["convert", "-size", f"{W}x{H}", "xc:white", "-font", "DejaVu-Sans", "-pointsize", "12"]
    for d in draw:
        cmd += ["-draw", d]
    cmd.append(out)
    subprocess.run(cmd, check=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
