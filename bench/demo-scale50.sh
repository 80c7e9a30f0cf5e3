#!/bin/sh
# Times the creation of the largest demo workspace (a state capital: about 100,000 journal
# lines a month) on two processor cores, the machine size the demo must serve in under two
# minutes. Usage: bench/demo-scale50.sh [build dir] [scale]
set -eu
build=${1:-build}
scale=${2:-50}
cli="$build/src/cli/zolt-tcepi-cli"
if [ ! -x "$cli" ]; then
    echo "zolt-tcepi-cli não encontrado em $build (compile antes: cmake --build $build)" >&2
    exit 2
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cores=""
if command -v taskset >/dev/null 2>&1; then
    cores="taskset -c 0,1"
fi
start=$(date +%s.%N)
$cores "$cli" demo --dir "$dir/demo" --scale "$scale" | grep -E "linhas do diário|empenhos|tempo"
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="$scale" 'BEGIN { printf "escala %s: %.1f s (limite: 120 s)\n", n, e - s }'
