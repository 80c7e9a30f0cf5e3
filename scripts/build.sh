#!/usr/bin/env bash
# Configures and builds the project into build/ (or $ZOLT_BUILD_DIR); $ZOLT_CMAKE_ARGS adds
# configure options (e.g. -DZOLT_BUILD_GUI=OFF for the core alone).
#   scripts/build.sh                  everything (programs, tests, benchmarks)
#   scripts/build.sh TARGET...        only these targets and what they need (e.g. zolt-tcepi-cli)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZOLT_BUILD_DIR:-$root/build}
launcher=()
# Rebuilds of other checkouts and of CI reuse objects when ccache is present; it is optional.
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${ZOLT_BUILD_TYPE:-RelWithDebInfo} "${launcher[@]}" ${ZOLT_CMAKE_ARGS:-} >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" "${targets[@]}" -- -j"$(nproc)"
