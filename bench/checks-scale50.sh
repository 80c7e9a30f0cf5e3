#!/bin/sh
# What the checks after a delivery cost at a state capital's size: a month generated for the
# consolidated city hall, then validated against the schemas, summarised (RESUMO.PDF) and
# compared with a second delivery of the same month. Prints each step's time and peak memory,
# validation and summary as a share of the generation (the goal: at most 20%), and the diff's
# peak memory beside the size of the documents it reads.
# Usage: bench/checks-scale50.sh [build dir] [scale] [month]   (default: build 50 06)
# DEMO=folder reuses a demo workspace made before; otherwise one is made and removed after.
set -eu
build=${1:-build}
scale=${2:-50}
month=${3:-06}
cli="$build/src/cli/zolt-tcepi-cli"
for tool in "$cli" /usr/bin/time; do
    if [ ! -x "$tool" ]; then
        echo "$tool não encontrado (compile antes: scripts/build.sh)" >&2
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
folder=$(expr "$month" + 0)

# step NAME EXPECTED_CODES COMMAND...: runs the command, keeps "seconds peak_kib" in $work/NAME.
step() {
    name=$1 codes=$2
    shift 2
    code=0
    /usr/bin/time -f "%e %M" -o "$work/$name" "$@" >"$work/$name.out" 2>"$work/$name.err" || code=$?
    case " $codes " in
    *" $code "*) ;;
    *)
        echo "$name terminou com o código $code" >&2
        cat "$work/$name.err" >&2
        exit 1
        ;;
    esac
}
mkdir -p "$work/out" "$work/out2"
set -- --month "$month" --entity 1 --accountant 111.444.777-35 --manager 529.982.247-25 \
    --answers continue
step generate "0 1" env ZOLT_HOME="$ws" "$cli" generate "$@" --out "$work/out"
step validate "0 1" "$cli" validate "$work/out/$folder"
step summary "0 1" "$cli" summary "$work/out/$folder" --out "$work/RESUMO.PDF"
step generate2 "0 1" env ZOLT_HOME="$ws" "$cli" generate "$@" --out "$work/out2"
step diff "0 1" "$cli" diff "$work/out/$folder" "$work/out2/$folder"

docs=$(cat "$work/out/$folder"/*.xml | wc -c)
awk -v docs="$docs" -v month="$month" -v scale="$scale" '
    NF == 2 && $1 ~ /^[0-9.]+$/ { s[FILENAME] = $1; m[FILENAME] = $2 / 1024 }
    END {
        g = ARGV[1]; v = ARGV[2]; r = ARGV[3]; d = ARGV[4]
        printf "escala %s, mês %s: documentos %.1f MiB\n", scale, month, docs / 1048576
        printf "  generate  %7.2f s   pico %6.0f MiB\n", s[g], m[g]
        printf "  validate  %7.2f s   pico %6.0f MiB   %5.1f%% da geração\n", s[v], m[v], 100 * s[v] / s[g]
        printf "  summary   %7.2f s   pico %6.0f MiB   %5.1f%% da geração\n", s[r], m[r], 100 * s[r] / s[g]
        printf "  validate + summary              %5.1f%% da geração (meta: até 20%%)\n", 100 * (s[v] + s[r]) / s[g]
        printf "  diff      %7.2f s   pico %6.0f MiB   (meta: menos de 5 s)\n", s[d], m[d]
    }' "$work/generate" "$work/validate" "$work/summary" "$work/diff"
