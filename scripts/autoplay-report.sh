#!/usr/bin/env bash
# Lets the bot play N runs (default 30) from a fresh store, the lobby between them, and turns the
# report into docs/autoplay/report.jsonl, docs/autoplay/runs.png and the summary it prints (after a
# build). Usage: autoplay-report.sh [runs] [seed]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
seed=${2:-1}
out=docs/autoplay
mkdir -p "$out"
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
build/stormfang --headless --seed "$seed" --data-dir "$store" --autoplay-runs "$runs" \
  --autoplay-report "$out/report.jsonl"
scripts/plot-autoplay.py "$out/report.jsonl" "$out/runs.png" | tee "$out/summary.txt"
