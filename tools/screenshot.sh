#!/usr/bin/env bash
# Takes screenshots of the desktop program under Xvfb on a 1920x1080 screen: the main window
# with gelmek in every interface language at its default size, at the smallest size its
# layout allows and maximised, plus the help, the about box and the reverse lookup; once per
# scale factor.
# Usage: tools/screenshot.sh [build folder] [output folder] [scale factors, default "1 2"]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/build/screenshots}
scales=${3:-1 2}
program=$build/ui/tubiro
if [ ! -x "$program" ]; then
  echo "no program at $program: build it first (scripts/build.sh)" >&2
  exit 1
fi
# A settings folder of our own, so that the pictures show the default modes.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
for scale in $scales; do
  mkdir -p "$out/scale$scale"
  rm -rf "${config:?}"/*
  QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$config TUBIRO_SCREENSHOT=$out/scale$scale \
    xvfb-run -a -s "-screen 0 1920x1080x24" "$program" -nosplash
done
ls -1 "$out"/scale*/*.png
