#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
# With --measure, also what tools/measure-performance drives the game with.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgtest-dev libbenchmark-dev
  fonts-noto-color-emoji fonts-quicksand fonts-dejavu-core
)
if [ "${1:-}" = "--measure" ]; then
  packages+=(python3 xvfb xdotool)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
elif command -v sudo >/dev/null 2>&1; then
  echo "Some packages need installing with sudo; you may be asked for your password."
  as_root=(sudo)
else
  echo "error: these Debian packages are missing and this user can't install them" >&2
  echo "(not root, no sudo): ${missing[*]}" >&2
  echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
