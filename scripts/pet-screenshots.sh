#!/usr/bin/env bash
# Renders the dressing room and pet screenshots into docs/screenshots (after a build): the dressing
# room with a costume tried on, an egg hatching, the pet page with a pet equipped, and a run with
# that pet following the hero. One store carries the hatched pets from the page into the run; the
# balances come from --balances, the rest through the pages' named controls with a fixed seed.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/stormfang
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
tap() { echo "{\"frame\":$1,\"down\":\"$2\"}"; echo "{\"frame\":$(($1 + 1)),\"up\":\"$2\"}"; }

# The punk's mohawk offered: the figure steps out to the centre wearing it.
{ tap 20 tabHead; tap 40 costume_head_PUNK; } >"$data/dress.jsonl"
"$exe" --headless --seed 7 --frames 120 --data-dir "$data/dress" --scene dressing --balances 20000,300 \
  --script "$data/dress.jsonl" --screenshot "110:$out/dressing_tryon.png"

# Two eggs tapped open (about 385 taps each), the second caught as it breaks.
{
  tap 20 petHatch
  f=30
  for i in $(seq 1 450); do tap $f petEgg; f=$((f + 2)); done
  tap $((f + 100)) petGachaClose
  tap $((f + 120)) petHatch
  f=$((f + 130))
  for i in $(seq 1 450); do tap $f petEgg; f=$((f + 2)); done
} >"$data/hatch.jsonl"
"$exe" --headless --seed 7 --frames 2200 --data-dir "$data/pets" --scene pets --balances 0,900 \
  --script "$data/hatch.jsonl" --dump-state "$data/hatch.dump" --dump-every 1 >/dev/null
second=$(grep -o '"frame":[0-9]*,"pet":"[A-Z]*","taps"' "$data/hatch.dump" | sed -n 2p | grep -o '"frame":[0-9]*' | cut -d: -f2)
pet=$(grep -o '"pet":"[A-Z]*","taps"' "$data/hatch.dump" | sed -n 2p | cut -d'"' -f4)
rm -rf "$data/pets"
"$exe" --headless --seed 7 --frames 2200 --data-dir "$data/pets" --scene pets --balances 0,900 \
  --script "$data/hatch.jsonl" --screenshot "$((second + 8)):$out/pet_hatch.png" >/dev/null
# The page with the hatched pet equipped (the egg closed first).
{ tap 40 petGachaClose; tap 60 "pet_$pet"; } >"$data/equip.jsonl"
"$exe" --headless --seed 7 --frames 150 --data-dir "$data/pets" --scene pets --script "$data/equip.jsonl" \
  --screenshot "140:$out/pet_page.png" >/dev/null
# A run with it at the hero's side.
"$exe" --headless --seed 7 --frames 520 --data-dir "$data/pets" --scene play --stage 0 --autoplay --invincible \
  --screenshot "500:$out/pet_run.png" >/dev/null
echo "pet screenshots in $out (the pet: $pet)"
