#!/usr/bin/env bash
# Runs clang-tidy (the committed .clang-tidy) over the project's sources and fails on any finding.
# It reads the compile database of a clang build (default build-asan, made by ./test). There each
# folder is one or two unity translation units, so the heavy library headers are parsed once per
# unit instead of once per file; the .cpp files a unit includes are checked through
# HeaderFilterRegex like headers. The precompiled header is left out: clang-tidy gains nothing from
# it, and without it every file must include what it uses. Usage: scripts/tidy.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-asan}"
[ -f "$build/compile_commands.json" ] || { echo "tidy: no $build/compile_commands.json (configure a clang build first)" >&2; exit 2; }
mkdir -p "$build/tidy"
# The units, minus CMake's precompiled-header stubs, with the precompiled-header flags removed.
mapfile -t units < <(python3 - "$build/compile_commands.json" "$build/tidy/compile_commands.json" <<'PY'
import json, re, sys
units = []
for e in json.load(open(sys.argv[1])):
    if e["file"].endswith("cmake_pch.hxx.cxx"):
        continue
    cmd = re.sub(r"-Xclang -include-pch -Xclang \S+|-Xclang -include -Xclang \S+|-Winvalid-pch", "", e["command"])
    units.append(dict(e, command=cmd))
json.dump(units, open(sys.argv[2], "w"), indent=1)
for u in sorted(units, key=lambda u: u["file"]):
    print(u["file"])
PY
)
log="$build/tidy/clang-tidy.log"
status=0
printf '%s\0' "${units[@]}" |
  xargs -0 -n 1 -P "${SF_JOBS:-$(nproc)}" clang-tidy-14 -p "$build/tidy" --quiet >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  grep -E '(warning|error):' "$log" | sort -u >&2 || cat "$log" >&2
  echo "clang-tidy: findings above (full output in $log)" >&2
  exit 1
fi
echo "clang-tidy: ${#units[@]} translation units, no findings"
