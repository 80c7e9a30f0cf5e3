#!/usr/bin/env bash
# How long Ctrl+C takes to end a delivery while the journal document is being written (the
# largest one): a demo workspace of the given scale, then TRIES January runs, each sent SIGINT
# a random time after the first document is complete; prints each latency and the worst.
# The user's goal: under one second, every time.
# Usage: bench/cancel-latency.sh [build dir] [scale] [tries]
set -eu
build=${1:-build}
scale=${2:-50}
tries=${3:-20}
cli="$build/src/cli/zolt-tcepi-cli"
if [ ! -x "$cli" ]; then
    echo "zolt-tcepi-cli não encontrado em $build (compile antes: cmake --build $build)" >&2
    exit 2
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export FIREBIRD_LOCK="$dir/lock"
"$cli" demo --dir "$dir/demo" --scale "$scale" >/dev/null
mkdir -p "$dir/out"
now_ms() { date +%s%3N; }
worst=0
for i in $(seq 1 "$tries"); do
    ZOLT_HOME="$dir/demo" "$cli" generate --month 01 --entity 1 --accountant 111.444.777-35 \
        --manager 529.982.247-25 --out "$dir/out" --answers continue \
        >"$dir/stdout" 2>"$dir/stderr" &
    run=$!
    # The first document's last line: the journal is being written from now on.
    while kill -0 "$run" 2>/dev/null && ! grep -q '^Gestor' "$dir/stdout"; do sleep 0.01; done
    sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
    if ! kill -0 "$run" 2>/dev/null; then
        echo "try $i: the run ended before the signal"
        continue
    fi
    start=$(now_ms)
    kill -INT "$run"
    code=0
    wait "$run" || code=$?
    ms=$(($(now_ms) - start))
    [ "$ms" -gt "$worst" ] && worst=$ms
    echo "try $i: exit $code after $ms ms"
done
echo "worst: $worst ms (goal: under 1000 ms)"
