#!/usr/bin/env bash
# Fails (listing the offending lines) when a C++ source of the project differs from what
# clang-format makes of it with the committed .clang-format. Fix with: scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)
dirs=(engine game tools tests bench fuzz)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- "${dirs[@]}" | grep -E '\.(h|hpp|cpp)$')
else
  mapfile -t files < <(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) 2>/dev/null | sort)
fi
present=()
for f in "${files[@]}"; do [ -f "$f" ] && present+=("$f"); done
files=("${present[@]}")
[ ${#files[@]} -eq 0 ] && exit 0
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format-14 "${mode[@]}"; then
  echo "clang-format: the files above are not formatted (scripts/check-format.sh --fix formats them)" >&2
  exit 1
fi
echo "clang-format: ${#files[@]} files checked"
