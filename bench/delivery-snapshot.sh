#!/bin/sh
# Writes the deliveries of a demo workspace into a folder, to compare two builds byte for byte:
# months 01, 06, 12, 13 and 14 of the city hall, consolidated and alone, with both ways of
# reading the entries' account details. Each of the four runs of the five months starts from a
# copy of the same fresh workspace, as the months record what they sent.
# Usage: bench/delivery-snapshot.sh BUILD_DIR OUT_DIR [scale] [seed]
# Then: diff -r OUT_A OUT_B
set -eu
build=$1
out=$2
scale=${3:-1}
seed=${4:-1}
cli="$build/src/cli/zolt-tcepi-cli"
[ -x "$cli" ] || { echo "zolt-tcepi-cli não encontrado em $build" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" demo --dir "$work/pristine" --scale "$scale" --seed "$seed" >/dev/null
mkdir -p "$out"
for strategy in set per-entry; do
    for scope in consolidated no-consolidated; do
        run="$strategy-$scope"
        rm -rf "$work/ws"
        cp -a "$work/pristine" "$work/ws"
        mkdir -p "$work/ws/SAGRES" "$out/$run"
        for month in 01 06 12 13 14; do
            code=0
            ZOLT_HOME="$work/ws" "$cli" generate --month "$month" --entity 1 \
                --accountant 111.444.777-35 --manager 529.982.247-25 --out "$work/ws/SAGRES" \
                --answers continue --strategy "$strategy" "--$scope" \
                >"$out/$run/$month.stdout" 2>"$out/$run/$month.stderr" || code=$?
            echo "$code" >"$out/$run/$month.exit"
            cp "$work/ws/LOG_ERROS.XML" "$out/$run/$month.LOG_ERROS.XML" 2>/dev/null || true
        done
        cp -a "$work/ws/SAGRES" "$out/$run/SAGRES"
        # The reports' PDFs carry the time they were made; the paths printed, the work folder.
        find "$out/$run/SAGRES" -name '*.pdf' -delete
        sed -i "s|$work|WORK|g" "$out/$run"/*.stdout "$out/$run"/*.stderr
    done
done
echo "$out"
