#!/usr/bin/env bash
# Renders each boss during its pattern into docs/screenshots (after a build): a run starts at the
# stage's boss wave (--boss) with the bot fighting, the hero holding an S sword upgraded for that
# stage (written into a scratch save the way the inventory stores it) and jumping now and then to
# reach the bosses that hover. The first run finds the frame its first pattern starts (the dump's
# bossPattern event); the second renders frames after it. Usage: boss-screenshots.sh [stage...]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/stormfang
out=docs/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
names=(rose submarine eagle sphinx train devil)  # for the report line
levels=(2 6 12 17 23 29)  # the sword's level: a strike takes about a twentieth of a boss floor
# Frames after the pattern's start to render, and what they show (name:offset ...).
shots=("boss_rose:60 hazard_vine:124" "boss_submarine:70 hazard_poison:150" "boss_eagle:40" "boss_sphinx:100"
  "boss_train:89" "boss_devil:100 hazard_fireball:110")
# The pattern to show (the devil picks one of two at random: the first rain is shown).
wanted=("" "" "" "" "" "FireBallCoroutine")
frames=1800
for stage in "${@:-0 1 2 3 4 5}"; do
  for s in $stage; do
    store="$work/store$s"
    "$exe" --headless --frames 2 --data-dir "$store" --stage "$s" >/dev/null 2>&1
    python3 - "$store/prefs.db" "${levels[$s]}" <<'PY'
import json, sqlite3, sys
db, level = sys.argv[1], int(sys.argv[2])
c = sqlite3.connect(db)
inv = json.loads(c.execute("select value from prefs where key='INVENTORY'").fetchone()[0])
inv["selectWeaponKey"] = 12  # SWORD_04
for w in inv["myWeaponDataList"]:
    if w["baseData"]["weaponKey"] == 12:
        w.update(IsHave=True, HaveCount=1, Level=level)
c.execute("update prefs set value=? where key in ('INVENTORY', 'INVENTORY.lastGood')", (json.dumps(inv),))
c.commit()
PY
    script="$work/jumps$s.jsonl"
    : >"$script"
    for ((f = 400; f < frames - 20; f += 75)); do
      echo "{\"frame\":$f,\"down\":\"jump\"}" >>"$script"
      echo "{\"frame\":$((f + 4)),\"up\":\"jump\"}" >>"$script"
    done
    cp -r "$store" "$store.clean"
    "$exe" --headless --seed 7 --frames "$frames" --data-dir "$store" --scene play --stage "$s" --boss --autoplay --invincible \
      --script "$script" --dump-state "$work/dump$s.jsonl" --dump-every 600 >/dev/null 2>&1
    start=$(python3 -c "
import json, sys
events = [e for line in open('$work/dump$s.jsonl') for e in json.loads(line).get('events', [])
          if e['type'] == 'bossPattern']
chosen = [e for e in events if e['pattern'] == '${wanted[$s]}'] or events
print(chosen[0]['frame'])
")
    args=()
    for shot in ${shots[$s]}; do
      args+=(--screenshot "$((start + ${shot#*:})):$out/${shot%%:*}.png")
    done
    rm -rf "$store" && mv "$store.clean" "$store"
    # The same jumps, within the shorter run (a script may not name a frame the run never reaches).
    short="$work/jumps$s.short.jsonl"
    python3 -c "
import json, sys
for line in open(sys.argv[1]):
    if json.loads(line)['frame'] < int(sys.argv[2]): print(line, end='')
" "$script" "$((start + 200))" >"$short"
    "$exe" --headless --seed 7 --frames "$((start + 200))" --data-dir "$store" --scene play --stage "$s" --boss --autoplay \
      --invincible --script "$short" "${args[@]}" >/dev/null 2>&1
    echo "${names[$s]}: pattern from frame $start"
  done
done
