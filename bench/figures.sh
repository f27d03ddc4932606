#!/usr/bin/env bash
# Measures the game against its performance targets on this machine and prints one line a figure:
#
#   bench/figures.sh [BUILD_DIR] [RUNS]      (default: build, 5)
#
# Whole-process figures are the median of RUNS runs (the peak-memory run is long: it runs once);
# the Google Benchmark figures are medians of RUNS repetitions. Windowed runs use a private Xvfb
# server (xvfb), so on a machine without a GPU the window draws through Mesa's software OpenGL.
# Timings are noisy on a shared machine: compare medians, not single runs.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
game=$build/stormfang
[ -x "$game" ] || { echo "no $game: build first (cmake --build $build)" >&2; exit 2; }
scratch=$(mktemp -d)
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

median() { sort -g | awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
now_ns() { date +%s%N; }

# A private X server for the windowed figures.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")"
data=$scratch/data

# 1. Install folder.
cmake --install "$build" --prefix "$scratch/install" --strip >/dev/null
bytes=$(du -sb "$scratch/install" | cut -f1)
awk -v b="$bytes" 'BEGIN {printf "install folder                        %6.1f MB   (target <= 15 MB)\n", b / 1e6}'

# 2. First drawn frame after the process starts (the game logs the moment with --verbose).
first_frame() {
  local t0 line
  t0=$(now_ns)
  line=$("$@" --frames 1 --verbose --data-dir "$data" 2>&1 | grep -o 'first frame drawn at [0-9]*' || true)
  [ -n "$line" ] && echo "$(( (${line##* } - t0) / 1000 ))" | awk '{print $1 / 1000}'
}
for mode in window headless; do
  for _ in $(seq "$runs"); do
    if [ $mode = window ]; then first_frame "$game"; else first_frame "$game" --headless --screenshot "0:$scratch/shot.png"; fi
  done | median | awk -v m=$mode '{printf "first drawn frame, %-8s            %6.0f ms   (target <= 300 ms)\n", m, $1}'
done

# 3. Idle: CPU per frame of the lobby left alone in a window at 60 fps. Boot leads into the lobby
#    ("MainUI") after about 150 frames and the logo has faded by 240; a long run minus a short one of
#    300 frames leaves start-up and the logo out and keeps 600 frames of the idle lobby (its sun rays,
#    clouds and hero move on every frame, so every one is drawn).
cpu_of() { /usr/bin/time -f '%U %S' -o "$scratch/cpu" "$game" --scene boot --frames "$1" --data-dir "$data" \
  >/dev/null 2>&1; awk '{print $1 + $2}' "$scratch/cpu"; }
for _ in $(seq "$runs"); do
  short=$(cpu_of 300)
  long=$(cpu_of 900)
  awk -v s="$short" -v l="$long" 'BEGIN {print (l - s) / 600 * 1000}'
done | median | awk '{printf "idle lobby scene, CPU per frame        %6.2f ms   (target <= 1 ms)\n", $1}'

# 4. Peak memory of a windowed 6000-frame autoplay run at 540x960.
/usr/bin/time -f '%M' -o "$scratch/rss" "$game" --frames 6000 --autoplay --size 540x960 --seed 1 \
  --data-dir "$data" >/dev/null 2>&1
awk '{printf "peak memory, window, 6000 frames       %6.0f MB   (target <= 150 MB)\n", $1 / 1024}' "$scratch/rss"

# 5 and 6. Simulation and drawn frames (Google Benchmark, medians of the repetitions).
bench_median() {  # program, benchmark name filter, counter (or "time"), scale
  "$build/bench/$1" --benchmark_filter="$2" --benchmark_repetitions="$runs" --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, statistics, sys
name, counter, scale = sys.argv[1], sys.argv[2], float(sys.argv[3])
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration" and name in b["name"]]
values = [b["real_time"] if counter == "time" else b[counter] for b in runs]
print(statistics.median(values) * scale if values else float("nan"))' "$2" "$3" "$4"
}
bench_median PlayFrameBench BM_PlayFrameAtWave60 time 0.001 |
  awk '{printf "simulation at wave 60 with the boss     %6.3f ms   (target <= 1 ms)\n", $1}'
bench_median PlayFrameBench BM_HeadlessFramesPerSecond fps 1 |
  awk '{printf "headless simulation                    %6.0f frames/s (target >= 20000)\n", $1}'
for size in 540/960 1080/1920; do
  bench_median DrawFrameBench "BM_DrawnFrame/$size" outside_ms 1 |
    awk -v s=$size '{sub("/", "x", s); printf "drawn frame, engine CPU, %-9s     %6.2f ms   (target <= 2 ms)\n", s, $1}'
done
# The idle lobby's own share of step 3: engine work per frame apart from SDL's software rasteriser.
for size in 540/960 1080/1920; do
  bench_median DrawFrameBench "BM_IdleLobbyFrame/$size" outside_ms 1 |
    awk -v s=$size '{sub("/", "x", s); printf "idle lobby frame, engine CPU, %-9s %6.2f ms   (target <= 1 ms)\n", s, $1}'
done
