#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the local run need.
# Idempotent: apt-get update runs only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libxkbcommon-dev libgl-dev
  qt6-websockets-dev qt6-webengine-dev qt6-webchannel-dev qt6-svg-dev qt6-httpserver-dev qt6-image-formats-plugins
  qtkeychain-qt6-dev libssl-dev zlib1g-dev libboost-dev librlottie-dev
  libgtest-dev libgmock-dev libbenchmark-dev lld
  libnss3-tools xvfb xauth xdotool imagemagick fonts-noto-cjk fonts-dejavu-core
  openssl desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
