#!/bin/sh
# Generates the demo's documents for a set of months, entities and both ways of reading the
# account details, and keeps them (with the error log and the command's output) in one folder.
# With --compare REF it then compares every file, byte for byte, with an earlier folder made by
# the same script: a change that must not alter the documents is checked this way.
#
# Usage: scripts/demo-documents.sh [--build DIR] [--scale N] [--compare REF] OUTDIR
set -eu
build=build
scale=1
reference=""
while [ $# -gt 1 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    --compare) reference=$2; shift 2 ;;
    *) echo "opção desconhecida: $1" >&2; exit 64 ;;
    esac
done
[ $# -eq 1 ] || { echo "uso: $0 [--build DIR] [--scale N] [--compare REF] PASTA" >&2; exit 64; }
out=$1
cli="$build/src/cli/zolt-tcepi-cli"
[ -x "$cli" ] || { echo "zolt-tcepi-cli não encontrado em $build" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" demo --dir "$work/demo" --scale "$scale" >/dev/null
mkdir -p "$out"

# entity, consolidation: the city hall consolidated and alone, and the chamber.
for case in "1 --consolidated" "1 --no-consolidated" "2 --no-consolidated"; do
    set -- $case
    entity=$1
    consolidation=$2
    for strategy in set per-entry; do
        for month in 01 06 12 13 14; do
            name="e$entity-${consolidation#--}-$strategy-$month"
            base="$work/out/$name"
            mkdir -p "$base"
            rm -f "$work/demo/LOG_ERROS.XML"
            code=0
            ZOLT_HOME="$work/demo" "$cli" generate --month "$month" --entity "$entity" \
                $consolidation --accountant 111.444.777-35 --manager 529.982.247-25 \
                --out "$base" --answers continue --strategy "$strategy" \
                >"$out/$name.stdout" 2>"$out/$name.stderr" || code=$?
            echo "$code" >"$out/$name.code"
            # The temporary folder's name changes from run to run.
            sed -i "s|$work|WORK|g" "$out/$name.stdout" "$out/$name.stderr"
            # Report PDFs carry the time they were made; only the documents are kept.
            for f in "$base"/*/*.xml; do
                [ -e "$f" ] && cp "$f" "$out/$name-$(basename "$f")"
            done
            [ -e "$work/demo/LOG_ERROS.XML" ] && cp "$work/demo/LOG_ERROS.XML" "$out/$name-LOG_ERROS.XML"
            echo "$name: código $code"
        done
    done
done

if [ -n "$reference" ]; then
    if diff -r "$reference" "$out" >/dev/null; then
        echo "idênticos a $reference ($(ls "$out" | wc -l) arquivos)"
    else
        diff -rq "$reference" "$out" >&2 || true
        echo "DIFERENTES de $reference" >&2
        exit 1
    fi
fi
