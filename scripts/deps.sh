#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with, when they are missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  zlib1g-dev libtinyxml-dev liblua5.1-0-dev libtolua++5.1-dev
  libcurl4-openssl-dev libcpp-httplib-dev libpng-dev libjpeg-dev libssl-dev
  libfreetype-dev fonts-dejavu-core
  libsdl2-dev xvfb libx11-dev libxtst-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  openjdk-17-jdk-headless
  tzdata ca-certificates
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
