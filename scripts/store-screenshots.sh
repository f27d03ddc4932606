#!/usr/bin/env bash
# Renders the store and weapon pages into docs/screenshots (after a build), as a player gets there
# through the pages' scene and its named controls, with a fixed seed: the store page; the sandbox
# purchase dialog of the knight pack; the fifth weapon of a ten-box's reveal (bought with the
# pack's coins); the weapon grid; a class-S weapon's pop-up with its upgrade on offer.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/stormfang
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# taps NAME... : one press per control, 20 frames apart, from frame 10 (a name "+N" waits N frames).
taps() {
  local f=10
  for c in "$@"; do
    if [[ $c == +* ]]; then f=$((f + ${c#+})); continue; fi
    echo "{\"frame\":$f,\"down\":\"$c\"}"
    echo "{\"frame\":$((f + 2)),\"up\":\"$c\"}"
    f=$((f + 20))
  done
}
run() {  # script frames shot...
  local script=$1 frames=$2
  shift 2
  local args=()
  for s in "$@"; do args+=(--screenshot "$s"); done
  "$exe" --headless --seed 7 --data-dir "$data/store" --scene store --script "$script" --frames "$frames" "${args[@]}"
}
taps tabPacks packKnight +20 storeBuy +10 iapBuy +200 gachaNext gachaNext gachaNext gachaNext gachaNext gachaNext \
  gachaNext tabBoxes wood10Box +10 storeBuy +30 gachaNext gachaNext gachaNext gachaNext gachaNext >"$data/buy.jsonl"
run "$data/buy.jsonl" 720 "30:$out/store_page.png" "140:$out/store_purchase_dialog.png" "710:$out/store_reveal_ten_box.png"
taps pageWeapons +40 slot_STICK_04 >"$data/weapons.jsonl"
run "$data/weapons.jsonl" 140 "30:$out/inventory_grid.png" "130:$out/inventory_weapon_popup.png"
