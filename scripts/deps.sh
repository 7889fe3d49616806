#!/usr/bin/env bash
# deps.sh [PACKAGE...]: installs the Debian packages the project builds, tests and runs with (or the ones named),
# when they are missing. An install that would remove an installed package fails instead.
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
[ $# -gt 0 ] && packages=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "deps: missing Debian packages: ${missing[*]}" >&2
    echo "deps: this needs root, and sudo is not installed; as root, run:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Other builds may be installing at the same time: wait for the package lock instead of failing.
apt_options=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${apt_options[@]}" update -qq
$sudo apt-get "${apt_options[@]}" install -y -qq --no-install-recommends --no-remove "${missing[@]}"
