#!/usr/bin/env bash
# Pictures of the desktop program's windows for the user guide (docs/guia.md), taken on a fresh
# demo workspace, so that they show the program as it is today:
#   scripts/screenshots.sh [OUTPUT_FOLDER]      (default docs/img)
# Builds what it needs into build/ (or $ZOLT_BUILD_DIR); needs no display (offscreen platform).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZOLT_BUILD_DIR:-$root/build}
out=${1:-$root/docs/img}
"$root/scripts/setup.sh"
[[ -f "$build/CMakeCache.txt" ]] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target zolt-tcepi-cli zolt-screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/src/cli/zolt-tcepi-cli" demo --dir "$work/demo" >/dev/null
mkdir -p "$out"
ZOLT_HOME="$work/demo" QT_QPA_PLATFORM=offscreen LANG=pt_BR.UTF-8 \
  "$build/tools/screenshots/zolt-screenshots" "$out"
