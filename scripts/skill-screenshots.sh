#!/usr/bin/env bash
# Renders one screenshot in the middle of each weapon skill and of the jump-gauge slash into
# docs/screenshots (after a build): autoplayed runs with a fixed seed, the bot firing each skill as
# soon as its gauge is full (frame 1110 at stage 0, frame 604 at stage 1 with the staff).
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/stormfang
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shoot() {  # name weapon stage frame [extra args]
  local name=$1 weapon=$2 stage=$3 frame=$4
  shift 4
  rm -rf "$data/store"
  "$exe" --headless --seed 7 --frames $((frame + 1)) --data-dir "$data/store" --scene play --stage "$stage" --autoplay --invincible \
    --weapon "$weapon" --screenshot "$frame:$out/$name.png" "$@"
}
shoot skill_critical SWORD_01 0 1162  # the thunder strikes the hero
shoot skill_onepunch AXE_01 0 1240    # the avatars' blows on the floor in the light
shoot skill_gigantic SPEAR_01 0 1170  # the dragon's head roars
shoot skill_dragon_strike SPEAR_01 0 1240  # dragon mode: a claw strike with every swing
shoot skill_spell STICK_01 1 740      # the bomb over the circle, a strike landing on the building
# The slash: three jumps fill the jump gauge, then the slash cuts up through a falling building.
{
  for k in $(seq 0 12); do
    echo "{\"frame\":$((130 + 20 * k)),\"down\":\"jump\"}"
    echo "{\"frame\":$((136 + 20 * k)),\"up\":\"jump\"}"
  done
  echo '{"frame":535,"down":"slash"}'
  echo '{"frame":537,"up":"slash"}'
} >"$data/slash.jsonl"
shoot skill_slash SWORD_01 0 552 --script "$data/slash.jsonl"
echo "skill screenshots in $out"
