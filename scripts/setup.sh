#!/usr/bin/env bash
# Installs the Debian packages the project needs, when they are missing.
#   scripts/setup.sh          build and run packages
#   scripts/setup.sh --test   also what the test suite needs (the Firebird server program and ss;
#                             the tests run a server of their own, not the system service;
#                             pdftotext to read the printed reports back)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libqt6sql6-ibase qt6-qpa-plugins qt6-translations-l10n
  firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2
  libsimpleini-dev libgtest-dev libgmock-dev libxml2-dev
  fonts-dejavu-core
)
# ccache makes rebuilds and other checkouts' builds cheap; not every release carries it.
if apt-cache show ccache >/dev/null 2>&1; then
  packages+=(ccache)
fi
if [[ "${1:-}" == "--test" ]]; then
  packages+=(firebird3.0-server iproute2 clang-format poppler-utils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
