#!/usr/bin/env bash
# Layers point down: the engine includes nothing of the game, and play and building code include
# nothing of the screens (what a screen shows reaches it as play events). Prints every include that
# breaks the rule and exits 1; exits 0 when there is none.
# Usage: scripts/check-includes.sh [repository root]
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

status=0
# check FOLDER PATTERN WHY: every include in FOLDER of a path matching PATTERN is a finding.
check() {
  local folder=$1 pattern=$2 why=$3 found
  found=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]${pattern}" "$folder" || true)
  if [[ -n "$found" ]]; then
    echo "$why:"
    echo "$found"
    status=1
  fi
}

for folder in engine game/play game/buildings; do
  [[ -d "$folder" ]] || { echo "check-includes: no folder '$folder' under $(pwd)"; exit 2; }
done
check engine 'game/' "engine/ includes the game"
check game/play 'game/ui/' "game/play includes a screen"
check game/buildings 'game/ui/' "game/buildings includes a screen"
exit $status
