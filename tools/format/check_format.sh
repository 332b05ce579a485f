#!/usr/bin/env bash
# The CTest "format": every tracked C, C++ source and header is laid out as clang-format
# lays it out with .clang-format (tables laid out by hand stay between
# "// clang-format off" and "// clang-format on"). Prints the files that differ and
# fails when there is one; `scripts/format --all` lays them out.
#   check_format.sh <source root>
set -uo pipefail
root="${1:-.}"
cd "$root" || exit 2

if ! command -v clang-format >/dev/null 2>&1; then
  echo "format: clang-format is missing (scripts/install-deps test installs it)" >&2
  exit 2
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c')
else
  mapfile -t files < <(find src tests tools bench fuzz cmake -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | sort)
fi

# One clang-format per file, several at a time; a file that differs prints its name.
bad=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 16 sh -c 'for f; do clang-format --dry-run --Werror --style=file "$f" >/dev/null 2>&1 || echo "$f"; done' sh |
  sort)
if [ -n "$bad" ]; then
  echo "format: these files are not laid out as clang-format lays them out (scripts/format --all):"
  echo "$bad"
  exit 1
fi
echo "format: ${#files[@]} files checked, all laid out"
