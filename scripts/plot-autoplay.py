#!/usr/bin/python3
"""Turns a bot report (stormfang --autoplay-runs N --autoplay-report FILE) into a picture and a summary.

    scripts/plot-autoplay.py REPORT.jsonl OUT.png   (Debian's python3 with python3-matplotlib)

The picture has three panels over the run number: the wave each run reached (boss waves marked),
the hero's strike damage at the start of the run (log scale), and the hearts lost by what took them.
The summary on standard output: runs to beat each boss, coins per minute of the player's time, and
where hearts are lost.
"""
import collections
import json
import math
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def read(path):
    runs = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            try:
                runs.append(json.loads(line))
            except json.JSONDecodeError as e:
                sys.exit(f"{path}:{n}: not a JSON line ({e})")
    if not runs:
        sys.exit(f"{path}: no runs")
    return runs


def summary(runs):
    lines = [f"{len(runs)} runs"]
    beaten = {}
    for r in runs:
        for stage in r.get("bossesBeaten", []):
            beaten.setdefault(stage, r["run"])
    for stage in range(6):
        lines.append(f"boss of stage {stage}: " + (f"first beaten in run {beaten[stage]}" if stage in beaten
                                                   else "never beaten"))
    coins = sum(r["coinsEarned"] for r in runs)
    minutes = sum(r["realSeconds"] for r in runs) / 60
    lines.append(f"coins earned {coins} in {minutes:.1f} minutes: {coins / minutes:.0f} per minute" if minutes > 0
                 else "no time recorded")
    lines.append(f"coins spent {sum(r['coinsSpent'] for r in runs)}, diamonds earned "
                 f"{sum(r['diamondsEarned'] for r in runs)}, spent {sum(r['diamondsSpent'] for r in runs)}")
    waves = [r["waveReached"] for r in runs if r.get("startStage", 0) >= 0]
    if waves:
        lines.append(f"wave reached: min {min(waves)}, median {sorted(waves)[len(waves) // 2]}, max {max(waves)}")
    by_source = collections.Counter()
    by_wave = collections.Counter()
    for r in runs:
        for h in r.get("heartsLost", []):
            by_source[h["source"]] += 1
            by_wave[h["wave"]] += 1
    lines.append("hearts lost by: " + ", ".join(f"{s} {n}" for s, n in by_source.most_common()))
    lines.append("hearts lost at wave: " + ", ".join(f"{w}: {by_wave[w]}" for w in sorted(by_wave)))
    return "\n".join(lines)


def plot(runs, out):
    xs = [r["run"] for r in runs]
    fig, (ax_wave, ax_damage, ax_hearts) = plt.subplots(3, 1, figsize=(9, 9), sharex=True)
    ax_wave.plot(xs, [r["waveReached"] for r in runs], marker="o")
    for boss in range(10, 61, 10):
        ax_wave.axhline(boss, color="grey", linewidth=0.5, linestyle=":")
    ax_wave.set_ylabel("wave reached")
    ax_wave.set_title("Bot runs from the report")

    damage = [int(r["damage"]) if r.get("damage") else 0 for r in runs]
    ax_damage.plot(xs, [math.log10(d) if d > 0 else 0 for d in damage], marker="s", color="tab:orange")
    ax_damage.set_ylabel("log10 strike damage")

    sources = sorted({h["source"] for r in runs for h in r.get("heartsLost", [])})
    bottom = [0] * len(runs)
    for s in sources:
        counts = [sum(1 for h in r.get("heartsLost", []) if h["source"] == s) for r in runs]
        ax_hearts.bar(xs, counts, bottom=bottom, label=s.split("/")[-1])
        bottom = [b + c for b, c in zip(bottom, counts)]
    ax_hearts.set_ylabel("hearts lost")
    ax_hearts.set_xlabel("run")
    if sources:
        ax_hearts.legend(fontsize="small", loc="upper right")
    fig.tight_layout()
    fig.savefig(out, dpi=100)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    runs = read(sys.argv[1])
    plot(runs, sys.argv[2])
    print(summary(runs))


if __name__ == "__main__":
    main()
