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

# The same list scripts/format --all lays out.
mapfile -t files < <(bash scripts/format --list-all)
[ ${#files[@]} -gt 0 ] || { echo "format: no files to check" >&2; exit 2; }

# Starting clang-format costs about as much as laying out a dozen files, so each run
# takes a batch: one batch per core and a few more, so that the cores finish together.
jobs=$(nproc)
batch=$(( (${#files[@]} + 4 * jobs - 1) / (4 * jobs) ))
[ "$batch" -gt 100 ] && batch=100

# A batch that passes prints nothing; a batch that fails is checked again file by
# file, and each file that differs prints its name.
check_batch='
  clang-format --dry-run --Werror --style=file "$@" >/dev/null 2>&1 && exit 0
  for f; do clang-format --dry-run --Werror --style=file "$f" >/dev/null 2>&1 || echo "$f"; done
  exit 0'
bad=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -n "$batch" sh -c "$check_batch" sh | sort)
status=$?
if [ "$status" -ne 0 ]; then
  echo "format: the check itself failed (status $status)" >&2
  exit 2
fi
if [ -n "$bad" ]; then
  echo "format: these files are not laid out as clang-format lays them out (scripts/format --all):"
  echo "$bad"
  exit 1
fi
echo "format: ${#files[@]} files checked, all laid out"
