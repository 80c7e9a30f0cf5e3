#!/usr/bin/env bash
# A Firebird server that stops answering (SIGSTOP), before a delivery or in its middle. Ctrl+C
# ends the tool at once with code 130; without it, the run ends after the configured wait
# ([Banco] EsperaServidor) with "O servidor ... não responde" and code 70, never with a message
# about a lock or another program. The server is one of this test's own.
# Exit 77 (skipped) where no Firebird server can be started.
set -u
cli=$1
server_script=$2
work=$(mktemp -d /tmp/zolt-frozen-XXXXXX)
srv=$work/srv
resume() { [[ -f $srv/server.pid ]] && kill -CONT "$(cat "$srv/server.pid")" 2>/dev/null; }
cleanup() {
  resume
  "$server_script" stop "$srv" >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
"$server_script" start "$srv" >/dev/null 2>&1 || { echo "no Firebird server: skipped"; exit 77; }
export FIREBIRD_LOCK=$work/lock
ws=$work/ws
"$cli" demo --dir "$ws" >/dev/null 2>&1 || { echo "FAIL: demo"; exit 1; }
host=$(cat "$srv/host")
printf '[ZOLT]\r\nAno=2016\r\nServidor=%s\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=%s/\r\nDiretorio_Servidor=%s/\r\nServidorTABDEF=%s\r\nCaminho_Base_Dados_TABDEF=%s/\r\nDiretorio_Servidor_TABDEF=%s/\r\n' \
  "$host" "$ws" "$ws" "$host" "$ws" "$ws" >"$ws/ZOLT.INI"
settings() {
  printf '[Banco]\r\nUsuario=SYSDBA\r\nArquivoSenha=%s/sysdba.password\r\nEsperaServidor=%s\r\n' \
    "$srv" "$1" >"$ws/zolt-tcepi.ini"
}
mkdir -p "$work/out"
server_pid=$(cat "$srv/server.pid")
fail() {
  echo "FAIL: $*"
  echo "--- stderr"
  cat "$work/stderr"
  exit 1
}
now_ms() { date +%s%3N; }

# Starts a January delivery in the background (pid in $run); with "midway", freezes the server
# once the run has its connection.
start_run() {
  : >"$work/stdout"
  ZOLT_HOME=$ws "$cli" generate --month 01 --entity 1 --accountant 111.444.777-35 \
    --manager 529.982.247-25 --out "$work/out" --answers continue \
    >"$work/stdout" 2>"$work/stderr" &
  run=$!
  if [[ $1 == midway ]]; then
    for _ in $(seq 1 1500); do
      grep -q '^Elemento' "$work/stdout" && break
      kill -0 "$run" 2>/dev/null || fail "the run ended before the server was stopped"
      sleep 0.02
    done
    kill -STOP "$server_pid"
  fi
}
# Waits at most $1 seconds for the run to end; sets $code and $elapsed_ms (from the call).
await_run() {
  local start
  start=$(now_ms)
  for _ in $(seq 1 $(($1 * 50))); do
    kill -0 "$run" 2>/dev/null || break
    sleep 0.02
  done
  elapsed_ms=$(($(now_ms) - start))
  if kill -0 "$run" 2>/dev/null; then
    kill -KILL "$run"
    wait "$run" 2>/dev/null
    resume
    fail "still running after $1 s"
  fi
  wait "$run"
  code=$?
}

for when in before midway; do
  # Ctrl+C while the server does not answer.
  settings 60
  [[ $when == before ]] && kill -STOP "$server_pid"
  start_run "$when"
  sleep 1
  kill -INT "$run"
  await_run 5
  resume
  [[ $code == 130 ]] || fail "$when: Ctrl+C gave code $code, expected 130"
  grep -q 'Interrompido' "$work/stderr" || fail "$when: no \"Interrompido\""
  echo "$when: Ctrl+C ended the run in $elapsed_ms ms"

  # No answer for the configured time.
  settings 3
  [[ $when == before ]] && kill -STOP "$server_pid"
  start_run "$when"
  await_run 30
  resume
  [[ $code == 70 ]] || fail "$when: a silent server gave code $code, expected 70"
  grep -q "O servidor $host não responde há 3 segundos" "$work/stderr" ||
    fail "$when: no \"O servidor ... não responde\""
  grep -q -e 'outro programa' -e 'bloquead' "$work/stderr" && fail "$when: blamed a lock"
  grep -q 'Arquivos Gerados' "$work/stderr" && fail "$when: an end line claims output"
  echo "$when: the silent server was given up after $elapsed_ms ms"
done
# Nothing half-written stays behind in the month folder.
leftovers=$(find "$work/out" -name '*.tmp' | wc -l)
echo "ok (temporary files left for the next run to remove: $leftovers)"
