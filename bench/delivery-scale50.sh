#!/bin/sh
# The whole monthly delivery of the consolidated city hall at a state capital's size, paired
# with the floor of the same month (one ordered read of the month's journal lines joined to the
# plan, one element written per line, in a process of its own): each phase of the run (the
# checks, each document, the records of what was sent) as a ratio of that floor, the run's
# total and its peak memory.
# Usage: bench/delivery-scale50.sh [build dir] [scale] [months...]   (default: build 50 01 06 12)
# DEMO=folder reuses a demo workspace made before; otherwise one is made and removed after.
# (build configured with -DZOLT_BENCH=ON)
set -eu
build=${1:-build}
scale=${2:-50}
if [ $# -ge 2 ]; then shift 2; else shift $#; fi
months=${*:-01 06 12}
cli="$build/src/cli/zolt-tcepi-cli"
floor="$build/bench/bench_entries_read_cost"
for tool in "$cli" "$floor" /usr/bin/time; do
    if [ ! -x "$tool" ]; then
        echo "$tool não encontrado (cmake -DZOLT_BENCH=ON e compile antes)" >&2
        exit 2
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ws=${DEMO:-}
if [ -z "$ws" ]; then
    ws="$work/demo"
    "$cli" demo --dir "$ws" --scale "$scale" >/dev/null
fi
mkdir -p "$work/out"
for month in $months; do
    ZOLT_HOME="$ws" "$floor" "$month" 1 floor >"$work/floor"
    piso=$(awk '$1 == "floor" && $3 == "s" { print $2 }' "$work/floor")
    code=0
    ZOLT_HOME="$ws" QT_LOGGING_RULES="zolt.cli.phases.info=true" \
        /usr/bin/time -f "%M" -o "$work/peak" "$cli" generate --month "$month" --entity 1 \
        --accountant 111.444.777-35 --manager 529.982.247-25 --out "$work/out" \
        --answers continue >/dev/null 2>"$work/err" || code=$?
    if [ "$code" -ne 0 ] && [ "$code" -ne 1 ]; then
        echo "mês $month: a geração terminou com o código $code" >&2
        cat "$work/err" >&2
        exit 1
    fi
    peak=$(tail -n 1 "$work/peak")
    echo "mês $month: piso $piso s"
    awk -F '\t' -v piso="$piso" -v peak="$peak" '
        /fase\t/ {
            name = $2; s = $3 / 1000
            if (name == "total")
                printf "  %-26s %7.2f s %6.2f x o piso   pico de memória %.0f MiB\n", name, s, s / piso, peak / 1024
            else
                printf "  %-26s %7.2f s %6.2f x\n", name, s, s / piso
        }' "$work/err"
done
