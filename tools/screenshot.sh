#!/usr/bin/env bash
# Takes screenshots of the desktop program under Xvfb: the main window with gelmek in the
# present tense in every interface language, the help and the about box.
# Usage: tools/screenshot.sh [build folder] [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/build/screenshots}
program=$build/ui/tubiro
if [ ! -x "$program" ]; then
  echo "no program at $program: build it first (scripts/build.sh)" >&2
  exit 1
fi
mkdir -p "$out"
# A settings folder of our own, so that the pictures show the default modes.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
XDG_CONFIG_HOME=$config TUBIRO_SCREENSHOT=$out \
  xvfb-run -a -s "-screen 0 1024x768x24" "$program" -nosplash
ls -1 "$out"/*.png
