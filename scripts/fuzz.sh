#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for $1 seconds
# (60 by default), or only the targets named after it (scripts/fuzz.sh 1800 lookup rtfreader).
# A target starts from its seeds in fuzz/seeds/<name>/ and uses fuzz/dicts/<name>.dict when
# there is one; what it finds new is kept in build-fuzz/corpus/<name>/ for the next run, and
# a crashing input is written to build-fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DTUBIRO_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUBIRO_WERROR=ON
cmake --build "$build" -j"$(nproc)"
if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for target in "$build"/fuzz/fuzz-*; do
    [ -x "$target" ] && names+=("$(basename "${target#"$build"/fuzz/fuzz-}")")
  done
fi
mkdir -p "$build/artifacts"
for name in "${names[@]}"; do
  # Inputs that once crashed or hung a target are run first, each on its own.
  if [ -d "$root/fuzz/regressions/$name" ]; then
    echo "== fuzz-$name on its regressions"
    "$build/fuzz/fuzz-$name" -timeout=10 "$root/fuzz/regressions/$name"/* 2>&1 | tail -n 3
  fi
  echo "== fuzz-$name for ${seconds}s"
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1
           -artifact_prefix="$build/artifacts/$name-")
  [ -f "$root/fuzz/dicts/$name.dict" ] && options+=(-dict="$root/fuzz/dicts/$name.dict")
  seeds=()
  [ -d "$root/fuzz/seeds/$name" ] && seeds=("$root/fuzz/seeds/$name")
  "$build/fuzz/fuzz-$name" "${options[@]}" "$corpus" "${seeds[@]}" 2>&1 | tail -n 12
done
