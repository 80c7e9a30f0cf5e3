#!/usr/bin/env bash
# A delivery onto a really full disk: a tiny tmpfs mounted in a user namespace of our own (no
# root needed) as the output folder. The run must fail with "disco cheio" and the path of the
# file it could not write, keep the document that was there, leave no temporary file and claim
# no output.
# Exit 77 (skipped) where the kernel does not allow unprivileged user namespaces.
set -u
cli=$1
work=$(mktemp -d /tmp/zolt-fulldisk-XXXXXX)
trap 'rm -rf "$work"' EXIT
if ! unshare -rm true 2>/dev/null; then
  echo "unshare -rm not available: skipped"
  exit 77
fi
mkdir -p "$work/out" "$work/lock"
# Engine lock folders of this test's own, never the machine's; the namespace makes its own.
FIREBIRD_LOCK="$work/lock" "$cli" demo --dir "$work/ws" >/dev/null 2>&1 || { echo "demo failed"; exit 1; }
unshare -rm bash -c '
  set -u
  mount -t tmpfs -o size=8k tmpfs "$1/out" || exit 77
  mkdir -p "$1/lock-ns" "$1/out/1" && printf old > "$1/out/1/CadastrosAuxiliares.xml"
  ZOLT_HOME="$1/ws" FIREBIRD_LOCK="$1/lock-ns" "$2" generate --month 01 --entity 1 \
    --accountant 111.444.777-35 --manager 529.982.247-25 --out "$1/out" --answers continue \
    >"$1/stdout" 2>"$1/stderr"
  echo $? >"$1/code"
  ls -A "$1/out/1" >"$1/files"
  cat "$1/out/1/CadastrosAuxiliares.xml" >"$1/kept"
' _ "$work" "$cli"
status=$?
[[ $status == 77 ]] && { echo "tmpfs mount refused: skipped"; exit 77; }
fail() { echo "FAIL: $*"; echo "--- stderr"; cat "$work/stderr"; exit 1; }
[[ $(cat "$work/code") == 70 ]] || fail "exit code $(cat "$work/code"), expected 70"
# The first file of the run to meet the full disk (a check's report, or a document) is named.
grep -q 'Não foi possível gravar o arquivo ".*/out/1/[^"]*": disco cheio.' \
  "$work/stderr" || fail "no \"disco cheio\" message with the path"
grep -q 'Arquivos Gerados' "$work/stderr" && fail "an end line claims output"
[[ $(cat "$work/files") == CadastrosAuxiliares.xml ]] || fail "files left: $(cat "$work/files")"
[[ $(cat "$work/kept") == old ]] || fail "the old document was not kept"
echo "ok"
