#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need. Safe to run again: when every
# package is already present it does nothing at all (no apt-get update, no sudo prompt).
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format clang libclang-rt-dev
  libglm-dev libbullet-dev libsqlite3-dev
  libsdl2-dev libopenal-dev libopenal1 libimgui-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libgl-dev libegl-dev
  fonts-dejavu-core
  help2man librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian man-db openssl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
