#!/bin/sh
# The court's annexes of June, consolidated, on a demo workspace of a state capital (scale 50):
# each annex from its statements to the finished PDF through the command line, with its time,
# peak memory and pages; then annex VI with its movements grouped and correlated per line.
# Usage: bench/annexes-scale50.sh [build dir] [scale] [workspace]
#   (build configured with -DZOLT_BENCH=ON; a workspace given is used as it is)
set -eu
build=${1:-build}
scale=${2:-50}
cli="$build/src/cli/zolt-tcepi-cli"
forms="$build/bench/bench_expense_annex_forms"
for tool in "$cli" "$forms"; do
    if [ ! -x "$tool" ]; then
        echo "$tool não encontrado (cmake -DZOLT_BENCH=ON e compile antes)" >&2
        exit 2
    fi
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
workspace=${3:-}
if [ -z "$workspace" ]; then
    workspace="$dir/demo"
    "$cli" demo --dir "$workspace" --scale "$scale" >/dev/null
fi
printf '%-6s %8s %10s %7s\n' anexo "tempo s" "pico MB" páginas
for number in 1 2 3 4 5 6 7 8 9 10 12 13 14 15; do
    extra=""
    [ "$number" = 9 ] && extra="--both"
    [ "$number" = 12 ] && extra="--all-years"
    pdf="$dir/anexo$number.pdf"
    /usr/bin/time -f "%e %M" -o "$dir/time" env ZOLT_HOME="$workspace" "$cli" annex \
        --number "$number" --month 06 --out "$pdf" $extra >/dev/null 2>&1
    pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    awk -v n="$number" -v p="${pages:--}" \
        '{ printf "%-6s %8.2f %10.0f %7s\n", n, $1, $2 / 1024, p }' "$dir/time"
done
ZOLT_HOME="$workspace" "$forms" 6 2
