#!/usr/bin/env bash
# Formats every tracked C++ file with clang-format and the committed .clang-format.
# With --check nothing is changed: the files that formatting would change are listed and
# the script fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=(-i)
case "${1:-}" in
  --check) mode=(--dry-run --Werror) ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
cd "$root"
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --style=file "${mode[@]}"
