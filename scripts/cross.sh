#!/usr/bin/env bash
# cross.sh ARCH: builds what runs without the engine (common, cardbattle, the engine-free part of core, their tests
# and tools/replay) for a phone's processor, ARCH arm64 or armhf, runs the tests under qemu-user, and checks that
# every fixture battle's `replay --raw-trace` and `--trace` output is byte for byte the one of this machine's own
# build.
set -euo pipefail
cd "$(dirname "$0")/.."

arch="${1:-}"
case "$arch" in
  arm64) triplet=aarch64-linux-gnu qemu=qemu-aarch64 ;;
  armhf) triplet=arm-linux-gnueabihf qemu=qemu-arm ;;
  *)
    echo "usage: scripts/cross.sh arm64|armhf" >&2
    exit 2
    ;;
esac
jobs="${JOBS:-$(nproc)}"
# The code of RelWithDebInfo without its debug information, which only slows these builds.
no_debug_info=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
export TZ=Asia/Shanghai

scripts/deps.sh
scripts/deps.sh "g++-$triplet" qemu-user

# The target builds of the libraries are unpacked into the build tree rather than installed: installing them beside
# the machine's own would move those to the target's version (they must match), under every other build running.
build="build-cross-$arch"
sysroot="$PWD/$build/sysroot"
target_packages=(zlib1g zlib1g-dev libtinyxml2.6.2v5 libtinyxml-dev libssl3 libssl-dev libgtest-dev libgmock-dev)
stamp="$sysroot/.packages"
if [ "$(cat "$stamp" 2>/dev/null)" != "${target_packages[*]}" ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  apt_options=(-o DPkg::Lock::Timeout=600)
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    $sudo dpkg --add-architecture "$arch"
    $sudo apt-get "${apt_options[@]}" update -qq
  fi
  debs="$build/debs"
  rm -rf "$sysroot" "$debs"
  mkdir -p "$sysroot" "$debs"
  download() {
    (cd "$debs" && apt-get -o APT::Sandbox::User=root download -qq "${target_packages[@]/%/:$arch}")
  }
  download || { $sudo apt-get "${apt_options[@]}" update -qq && download; }
  for deb in "$debs"/*.deb; do
    dpkg-deb -x "$deb" "$sysroot"
  done
  # A merged /usr, as on the target, and relative links: every file of a library in one folder.
  if [ -d "$sysroot/lib" ]; then
    cp -a "$sysroot/lib/." "$sysroot/usr/lib/"
    rm -rf "$sysroot/lib"
  fi
  find "$sysroot" -type l -lname '/*' -exec sh -c 'ln -sfn "$(basename "$(readlink "$1")")" "$1"' _ {} \;
  echo "${target_packages[*]}" >"$stamp"
fi

echo "-- $arch: build"
scripts/build.sh "$build" --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-$arch.cmake -DGAME_CROSS_SYSROOT="$sysroot" \
  -DGAME_ENGINE_FREE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "${no_debug_info[@]}" -DGAME_WERROR=ON
echo "-- $arch: tests under $qemu"
failed=0
(cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 300 >ctest.log 2>&1) || failed=1
# The failures in full, else the closing lines.
if [ "$failed" -ne 0 ]; then grep -v " Passed " "$build/ctest.log"; else tail -n 3 "$build/ctest.log"; fi

# The same battles on this machine's processor, from a build of the same sources.
echo "-- $arch: replay traces against $(uname -m)"
cmake -S . -B build-engine-free -DGAME_ENGINE_FREE=ON -DGAME_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo "${no_debug_info[@]}" \
  -DGAME_WERROR=ON >/dev/null
cmake --build build-engine-free -j"$jobs" --target replay
traces="$build/traces"
rm -rf "$traces"
mkdir -p "$traces/small-tables"
# The small test tables under the names the replay tool loads, for the battles the sample pack cannot run.
for pair in Strategy:strategies CardSkill:skills CardBaseInfo:cards NumberConfig:numbers Inscription:inscriptions; do
  ln -s "$PWD/tests/fixtures/cardbattle/${pair#*:}.xml" "$traces/small-tables/${pair%%:*}.xml"
done
# One run of tools/replay: its output and exit status, in $traces/<name>.<form>.<where>.
run_replay() {
  local where="$1" replay="$2" form="$3" tables="$4" name out
  name="$(basename "$replay" .xml)"
  out="$traces/$name.${form#--}.$where"
  if [ "$where" = native ]; then
    build-engine-free/tools/replay/replay "$form" --resources "$tables" "$replay" >"$out" 2>&1 && status=0 || status=$?
  else
    "$qemu" -L "/usr/$triplet" "$build/tools/replay/replay" "$form" --resources "$tables" "$replay" >"$out" 2>&1 &&
      status=0 || status=$?
  fi
  echo "exit $status" >>"$out"
}
differ=0
count=0
for replay in tests/fixtures/cardbattle/battles/*.xml resources/FirstBattle.xml; do
  name="$(basename "$replay" .xml)"
  tables=resources
  run_replay native "$replay" --raw-trace "$tables"
  # Exit status 2: the sample tables lack the battle's cards.
  if [ "$status" -eq 2 ]; then
    tables="$traces/small-tables"
    run_replay native "$replay" --raw-trace "$tables"
  fi
  if [ "$status" -eq 2 ]; then
    echo "$replay runs on neither the sample nor the small tables:"
    cat "$traces/$name.raw-trace.native"
    differ=$((differ + 1))
    continue
  fi
  run_replay native "$replay" --trace "$tables"
  for form in --raw-trace --trace; do
    run_replay "$arch" "$replay" "$form" "$tables"
    count=$((count + 1))
    if ! cmp -s "$traces/$name.${form#--}.native" "$traces/$name.${form#--}.$arch"; then
      echo "replay $form of $replay differs on $arch:"
      diff "$traces/$name.${form#--}.native" "$traces/$name.${form#--}.$arch" | head -n 20
      differ=$((differ + 1))
    fi
  done
done
if [ "$differ" -ne 0 ]; then
  echo "-- $arch: $differ of $count battle traces differ or did not run (all are in $traces)"
  failed=1
else
  echo "-- $arch: $count battle traces identical (the compact and the readable form of each battle)"
fi
exit "$failed"
