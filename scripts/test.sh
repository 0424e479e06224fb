#!/usr/bin/env bash
# Sets up, checks the formatting, builds with warnings as errors and runs every test: the
# unit, data and window tests, then each fuzz target for a fixed time under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/format.sh" --check
"$root/scripts/build.sh" "$root/build" -DTUBIRO_WERROR=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-60}"
