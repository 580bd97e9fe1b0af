#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with; quick when all is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config g++ clang libclang-rt-14-dev
  qt6-base-dev libqt6svg6 libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libimagequant-dev nlohmann-json3-dev libcli11-dev
  libacl1-dev libpugixml-dev libcadical-dev qt6-svg-dev qt6-translations-l10n
  qt6-l10n-tools qt6-tools-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth poppler-utils valgrind desktop-file-utils appstream dpkg-dev python3 strace
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
