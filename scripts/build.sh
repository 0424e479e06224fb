#!/usr/bin/env bash
# Configures and builds the project into build/ (or the folder given as $1); further
# arguments go to the configuration (-DTUBIRO_WERROR=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j"$(nproc)"
