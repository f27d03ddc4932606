#!/usr/bin/env bash
# Renders one screenshot per stage of an autoplayed run into docs/screenshots (after a build).
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/stormfang
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for stage in 0 1 2 3 4 5; do
  rm -rf "$data/store"
  "$exe" --headless --scene play --seed 7 --frames 481 --data-dir "$data/store" --stage "$stage" --autoplay --invincible \
    --screenshot "480:$out/stage$stage.png"
done
echo "screenshots in $out"
