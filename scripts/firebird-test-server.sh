#!/usr/bin/env bash
# A Firebird server of the test suite's own, run as the current user from a folder of the build
# tree. It never touches the machine's Firebird service, its settings or its password files, so
# test runs of several checkouts (and the system service) live side by side.
#
#   scripts/firebird-test-server.sh start DIR   start it; DIR receives:
#       root/            the engine's root (installed files linked, character sets copied,
#                        firebird.conf of ours: loopback only, its own port and security database)
#       lock/ tmp/       its lock table and sort files
#       security3.fdb    its accounts: SYSDBA with a random password
#       sysdba.password  that password (mode 600)
#       host             "127.0.0.1/PORT", the host part of a connection string
#       server.pid       the server's process id
#       server.log       what the server printed
#   scripts/firebird-test-server.sh stop DIR    stop it (and wait until it is gone)
#
# CTest runs these as the set-up and clean-up of the server-mode tests (see cmake/ZoltHelpers.cmake).
set -euo pipefail

cmd=${1:-}
dir=${2:-}
if [[ -z "$cmd" || -z "$dir" ]]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 64
fi

server_bin=${ZOLT_FIREBIRD_SERVER:-/usr/sbin/firebird}

installed_root() {
  local candidate
  for candidate in /usr/lib/*/firebird/3.0 /usr/lib/firebird/3.0 /opt/firebird; do
    if [[ -d "$candidate/plugins" && -e "$candidate/firebird.msg" ]]; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

alive() { [[ -n "${1:-}" ]] && kill -0 "$1" 2>/dev/null; }

# Waits up to $2 seconds for process $1 to end.
wait_gone() {
  local pid=$1 limit=$2
  timeout "$limit" tail -s 0.1 --pid="$pid" -f /dev/null 2>/dev/null || true
  ! alive "$pid"
}

stop() {
  local pidfile=$dir/server.pid pid
  [[ -f "$pidfile" ]] || return 0
  pid=$(cat "$pidfile")
  # Only our server: after a reboot the number may belong to another program.
  if alive "$pid" && [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == $(readlink -f "$server_bin") ]]; then
    kill -TERM "$pid" 2>/dev/null || true
    if ! wait_gone "$pid" 20; then
      echo "Firebird test server $pid did not stop on SIGTERM; killing it" >&2
      kill -KILL "$pid" 2>/dev/null || true
      wait_gone "$pid" 5 || true
    fi
  fi
  rm -f "$pidfile"
}

port_free() { [[ -z $(ss -Hltn "sport = :$1" 2>/dev/null) ]]; }

# Succeeds once process $1 listens on port $2; fails as soon as the process is gone.
await_listening() {
  local pid=$1 port=$2
  for _ in $(seq 1 200); do
    alive "$pid" || return 1
    if ss -Hltnp "sport = :$port" 2>/dev/null | grep -q "pid=$pid,"; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

start() {
  stop # a server left by an interrupted run of this build tree
  local installed
  if ! installed=$(installed_root); then
    echo "Firebird 3 is not installed (no engine root under /usr/lib/*/firebird/3.0)" >&2
    exit 1
  fi
  if [[ ! -x "$server_bin" ]]; then
    echo "Firebird server program $server_bin is missing (package firebird3.0-server-core)" >&2
    exit 1
  fi
  rm -rf "$dir"
  mkdir -p "$dir"
  chmod 700 "$dir"
  dir=$(cd "$dir" && pwd)
  local root=$dir/root
  mkdir -p "$root" "$dir/lock" "$dir/tmp"
  local entry name
  for entry in "$installed"/*; do
    name=$(basename "$entry")
    case "$name" in
      firebird.conf | databases.conf | plugins.conf | fbtrace.conf | intl) ;;
      *) ln -s "$entry" "$root/$name" ;;
    esac
  done
  # The engine loads character sets only from real files under its root.
  cp -r "$installed/intl" "$root/intl"
  : >"$root/databases.conf"
  : >"$root/plugins.conf"

  export FIREBIRD=$root FIREBIRD_LOCK=$dir/lock FIREBIRD_TMP=$dir/tmp
  local password
  password=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  (umask 077 && printf '%s' "$password" >"$dir/sysdba.password")

  local attempt port pid
  for attempt in $(seq 1 10); do
    port=$((20000 + RANDOM % 40000))
    port_free "$port" || continue
    cat >"$root/firebird.conf" <<EOF
# Firebird test server of this build tree (scripts/firebird-test-server.sh)
ServerMode = Super
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $dir/security3.fdb
UdfAccess = None
EOF
    if [[ ! -f "$dir/security3.fdb" ]]; then
      printf "CREATE DATABASE '%s';\nCREATE USER SYSDBA PASSWORD '%s';\nCOMMIT;\n" \
        "$dir/security3.fdb" "$password" | isql-fb -q -user SYSDBA >"$dir/security.log" 2>&1 || {
        cat "$dir/security.log" >&2
        echo "could not create the test server's security database" >&2
        exit 1
      }
    fi
    setsid "$server_bin" >"$dir/server.log" 2>&1 </dev/null &
    pid=$!
    echo "$pid" >"$dir/server.pid"
    if await_listening "$pid" "$port"; then
      printf '127.0.0.1/%s' "$port" >"$dir/host"
      # An interrupted test run never gets to its clean-up: the server ends with the process
      # that started it (CTest, or the shell of a manual start).
      setsid bash -c "tail --pid=$PPID -f /dev/null; [[ \$(readlink /proc/$pid/exe) == \$(readlink -f '$server_bin') ]] && kill -TERM $pid" \
        >/dev/null 2>&1 </dev/null &
      echo "Firebird test server $pid on 127.0.0.1:$port ($dir)"
      return 0
    fi
    # Another program took the port between the check and the bind: try another one.
    stop
  done
  echo "Firebird test server did not start; see $dir/server.log and $root/firebird.log" >&2
  exit 1
}

case "$cmd" in
  start) start ;;
  stop) stop ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 64
    ;;
esac
