#!/usr/bin/env bash
# The web build (ctest label "long"): builds it with scripts/web/build.sh, then
#   - runs it headless under node with a seed and a script: its state dump must be byte-identical
#     to the desktop program's;
#   - plays it in headless Chromium (browser_run.mjs): first run, scripted run, reload, touches.
# Skips with one line (exit 77) when emscripten is not installed.
#   web_test.sh DESKTOP-PROGRAM ASSET-DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
native=$1
assets=$2
if ! command -v emcc >/dev/null 2>&1; then
  echo "web: skipped, emscripten is not installed (scripts/web/build.sh installs it and builds the web build)"
  exit 77
fi
web=${SF_WEB_BUILD:-$root/build-web}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The build's own lines without ninja's progress; a failed build fails the test (an older page
# left in the folder must not be tested in its place).
if ! SF_WEB_ASSETS=$assets SF_WEB_BUILD=$web "$root/scripts/web/build.sh" >"$tmp/build.log" 2>&1; then
  grep -v '^\[' "$tmp/build.log" | tail -40 >&2
  echo "web: the web build failed" >&2
  exit 1
fi
grep -v '^\[' "$tmp/build.log" || true
[ -f "$web/stormfang.wasm" ] || { echo "web: the build left no $web/stormfang.wasm" >&2; exit 1; }
script=$here/run.jsonl
run=(--headless --scene play --seed 11 --frames 600 --dump-every 30)
"$native" "${run[@]}" --script "$script" --dump-state "$tmp/desktop.jsonl" --data-dir "$tmp/desktop-data"
# Under node the host's files are under /host; the store lives in the program's own memory.
(cd "$web" && node --no-experimental-fetch stormfang.js "${run[@]}" --script "/host$script" \
  --dump-state "/host$tmp/web.jsonl" --data-dir /tmp/data 2>"$tmp/web.err") ||
  { cat "$tmp/web.err" >&2; echo "web: the node run failed" >&2; exit 1; }
if ! cmp -s "$tmp/desktop.jsonl" "$tmp/web.jsonl"; then
  echo "FAIL  the node run's state dump differs from the desktop one:" >&2
  diff <(tr ',' '\n' <"$tmp/desktop.jsonl") <(tr ',' '\n' <"$tmp/web.jsonl") | head -20 >&2
  exit 1
fi
echo "ok    under node the state dump is byte-identical to the desktop one ($(wc -l <"$tmp/web.jsonl") lines, 600 frames)"

node "$here/browser_run.mjs" --page "$web" --script "$script"
for f in index.html stormfang.js stormfang.wasm stormfang.data; do
  printf 'size  %-15s %9d bytes, %9d gzipped\n' "$f" "$(stat -c %s "$web/$f")" "$(gzip -9 -c "$web/$f" | wc -c)"
done
