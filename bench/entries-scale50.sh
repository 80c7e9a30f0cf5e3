#!/bin/sh
# The accounting entries of the consolidated city hall's January on a demo workspace (scale 50
# by default): the floor (one ordered read of the month's lines), the set strategy and the
# per-entry strategy, each with its time and peak memory, and their ratios; then the peak
# memory of one layout of 10,000, 100,000 and 400,000 records.
# Usage: bench/entries-scale50.sh [build dir] [scale]   (build configured with -DZOLT_BENCH=ON)
set -eu
build=${1:-build}
scale=${2:-50}
cli="$build/src/cli/zolt-tcepi-cli"
bench="$build/bench/bench_entries_read_cost"
for tool in "$cli" "$bench" "$build/bench/bench_layout_stream_memory"; do
    if [ ! -x "$tool" ]; then
        echo "$tool não encontrado (cmake -DZOLT_BENCH=ON e compile antes)" >&2
        exit 2
    fi
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$cli" demo --dir "$dir/demo" --scale "$scale" >/dev/null
ZOLT_HOME="$dir/demo" "$bench" 01 1
echo "um leiaute de 10.000 a 400.000 registros:"
ZOLT_HOME="$dir/demo" "$build/bench/bench_layout_stream_memory" 10000 100000 400000
