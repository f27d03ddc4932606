#!/usr/bin/env bash
# Renders the opening, the lobby's five pages, the stage popup, the settings popup and a toast into
# docs/screenshots/lobby_<lang>_*.png, in English and Korean (after a build).
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/stormfang
out=${SF_SHOTS:-docs/screenshots}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Each press is one frame down, one frame up; the screenshot follows once the page or popup settled.
tap() { echo "{\"frame\":$1,\"down\":\"$2\"}"; echo "{\"frame\":$(($1 + 1)),\"up\":\"$2\"}"; }
{
  tap 100 pageWeapon
  tap 150 pageCostume
  tap 200 pageHome
  tap 250 pagePet
  tap 300 pageShop
  tap 350 pageHome
  tap 400 start
  tap 450 stageClose
  tap 480 settings
  tap 530 settingClose
  tap 560 linkVideo
} >"$tmp/lobby.jsonl"
for lang in en ko; do
  rm -rf "$tmp/store"
  "$exe" --headless --seed 7 --frames 70 --data-dir "$tmp/store" --lang "$lang" \
    --screenshot "60:$out/lobby_${lang}_opening.png"
  rm -rf "$tmp/store"
  "$exe" --headless --seed 7 --scene lobby --frames 600 --data-dir "$tmp/store" --lang "$lang" \
    --script "$tmp/lobby.jsonl" \
    --screenshot "90:$out/lobby_${lang}_home.png" \
    --screenshot "140:$out/lobby_${lang}_weapon.png" \
    --screenshot "190:$out/lobby_${lang}_costume.png" \
    --screenshot "290:$out/lobby_${lang}_pet.png" \
    --screenshot "340:$out/lobby_${lang}_shop.png" \
    --screenshot "440:$out/lobby_${lang}_stage_popup.png" \
    --screenshot "520:$out/lobby_${lang}_settings.png" \
    --screenshot "580:$out/lobby_${lang}_toast.png"
done
echo "screenshots in $out"
