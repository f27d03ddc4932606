#!/usr/bin/env bash
# Renders the play screen's pictures into docs/screenshots (after a build): the heads-up display in
# the middle of a wave (and in Korean), pause, the continue offer, the local ad, the end screen with
# its coin bonus and the game-clear show. The moments that input cannot reach within seconds (all
# three kinds of numbers, a boss-wave loss, the last boss beaten) are staged by build/playshots.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() {  # run EXE ARGS...: a fresh save each time
  rm -rf "$data/store"
  "$@" --headless --scene play --seed 5 --data-dir "$data/store"
}
# A player tapping attack every 40 frames from frame 200 on, within a run of $1 frames (a script
# may not name a frame the run never reaches).
attack() {
  for f in $(seq 200 40 $(($1 - 2))); do
    echo "{\"frame\":$f,\"down\":\"attack\"}"
    echo "{\"frame\":$((f + 1)),\"up\":\"attack\"}"
  done >"$data/attack$1.jsonl"
  echo "$data/attack$1.jsonl"
}

run build/playshots --frames 214 --stage-moment hud --screenshot "212:$out/play_hud.png"
run build/playshots --frames 214 --stage-moment hud --lang ko --screenshot "212:$out/play_hud_ko.png"
echo '{"frame":220,"tap":[1147,80]}' >"$data/pause.jsonl"
run build/stormfang --frames 260 --script "$data/pause.jsonl" --screenshot "258:$out/play_pause.png"
run build/playshots --frames 300 --stage-moment offer --screenshot "290:$out/play_continue_offer.png"
# Game over at about frame 475, the interstitial from 1.7 s later: the local ad.
run build/stormfang --frames 700 --script "$(attack 700)" --screenshot "640:$out/play_local_ad.png"
run build/stormfang --frames 1000 --script "$(attack 1000)" --screenshot "980:$out/play_end_screen.png"
run build/playshots --frames 800 --stage-moment clear --screenshot "780:$out/play_game_clear.png"
echo "screenshots in $out"
