#!/usr/bin/env bash
# Checks that the C++ sources follow the committed .clang-format (clang-format 14).
#   scripts/check-format.sh            check every tracked .h/.cpp file; lists those that differ
#   scripts/check-format.sh --fix      rewrite them in place instead
#   scripts/check-format.sh FILE...    only these files
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
fix=0
if [[ "${1:-}" == "--fix" ]]; then
  fix=1
  shift
fi
tool=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
    tool=$candidate
    break
  fi
done
if [[ -z "$tool" ]]; then
  echo "check-format: clang-format 14 is needed (Debian package clang-format-14)" >&2
  exit 2
fi
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.h' '*.cpp')
fi
if [[ $fix -eq 1 ]]; then
  "$tool" -i --style=file "${files[@]}"
  exit 0
fi
# One run over every file; each place that differs is reported as "FILE:LINE:COL: error: ...".
mapfile -t differ < <("$tool" --style=file --dry-run "${files[@]}" 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: \(error\|warning\): code should be clang-formatted.*/\1/p' | sort -u)
if [[ ${#differ[@]} -gt 0 ]]; then
  printf '%s\n' "${differ[@]}"
  echo "check-format: ${#differ[@]} file(s) differ from .clang-format (scripts/check-format.sh --fix)" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
