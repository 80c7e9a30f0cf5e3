#!/usr/bin/env bash
# Starts Debian's Firebird 3 server on loopback for the tests and gives its SYSDBA account a
# password of our own, written to the file named by $1 (mode 600).
#   scripts/firebird-server.sh PASSWORD_FILE
set -euo pipefail
pwfile=$1
debian_pw=/etc/firebird/3.0/SYSDBA.password

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"

if ! pidof fbguard >/dev/null && ! pidof firebird >/dev/null; then
  # The server runs as "firebird" and shares the engine's lock folder with embedded use; the
  # package's own set-up may have left that folder or files in it owned by root.
  $sudo install -d -o firebird -g firebird -m 0770 /tmp/firebird
  $sudo chown -R firebird:firebird /tmp/firebird
  $sudo /etc/init.d/firebird3.0 start >/dev/null
fi
for _ in $(seq 1 50); do
  (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break
  sleep 0.2
done

scratch=$(mktemp -d /tmp/zolt-fbserver-XXXXXX)
chmod 777 "$scratch"
trap 'rm -rf "$scratch"' EXIT

try_password() { # succeeds when the server accepts SYSDBA with password $1
  echo "CREATE DATABASE 'localhost:$scratch/probe.fdb' USER 'SYSDBA' PASSWORD '$1'; DROP DATABASE;" |
    isql-fb -q >/dev/null 2>&1
}

current=""
if [[ -s "$pwfile" ]] && try_password "$(cat "$pwfile")"; then
  exit 0 # already ours
fi
if $sudo test -r "$debian_pw"; then
  current=$($sudo bash -c ". $debian_pw; echo \$ISC_PASSWORD")
fi
if [[ -z "$current" ]] || ! try_password "$current"; then
  try_password masterkey && current=masterkey
fi
if [[ -z "$current" ]] || ! try_password "$current"; then
  echo "Firebird server: cannot log in as SYSDBA to set the test password" >&2
  exit 1
fi

new=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16)
echo "CREATE DATABASE 'localhost:$scratch/set.fdb' USER 'SYSDBA' PASSWORD '$current';
ALTER USER SYSDBA PASSWORD '$new'; COMMIT; DROP DATABASE;" | isql-fb -q >/dev/null
mkdir -p "$(dirname "$pwfile")"
(umask 077; printf '%s' "$new" > "$pwfile")
# Keep Debian's own record of the password in step, for its tools.
if $sudo test -w "$debian_pw"; then
  $sudo sed -i "s/^ISC_PASSWORD=.*/ISC_PASSWORD=\"$new\"/" "$debian_pw"
fi
