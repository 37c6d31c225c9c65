#!/usr/bin/env bash
# Installs everything the project builds and tests with, from Debian's packages.
# Idempotent: when every package is present it prints nothing and changes nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev googletest
  libpng-dev zlib1g-dev libstb-dev libfreetype-dev libfontconfig-dev fontconfig fonts-dejavu-core
  g++-mingw-w64-i686 libz-mingw-w64-dev
  wine wine32:i386 fonts-wine
  xvfb xdotool imagemagick x11-utils python3
  clang-14 libclang-rt-14-dev
  icoutils osslsigncode openssl
  help2man jq gcovr
  nlohmann-json3-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
# The editor extension's tests run on Node.js and take their packages with npm.
# A Node.js that is already there (from any source) is used as it is.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# wine32 is an i386 package: the architecture must be known before the index is read.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
echo "setup: installing ${missing[*]}"
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
