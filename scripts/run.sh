#!/usr/bin/env bash
# Sets up, builds and starts the program. Arguments are passed to it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build" -DTUBIRO_WERROR=OFF
if [ -x "$root/build/ui/tubiro" ]; then
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$root/build/ui/tubiro" "$@"
  fi
  exec "$root/build/ui/tubiro" "$@"
fi
exec "$root/build/cli/tubiro-cli" "${@:---help}"
