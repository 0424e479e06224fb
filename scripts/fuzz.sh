#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for $1 seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DTUBIRO_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUBIRO_WERROR=ON
cmake --build "$build" -j"$(nproc)"
for target in "$build"/fuzz/fuzz-*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  echo "== $name for ${seconds}s"
  corpus=$(mktemp -d)
  seeds=$root/fuzz/seeds/${name#fuzz-}
  [ -d "$seeds" ] || seeds=
  "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    "$corpus" $seeds 2>&1 | tail -n 12
  rm -rf "$corpus"
done
