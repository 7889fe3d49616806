#!/usr/bin/env bash
# Builds the game and plays its main road in the desktop host against the stand-in server on a free loopback
# port: start-up, the update (the list and the changed files), table loading, the scripts, up to screen 1,
# which is not built yet: the host says so and ends the run (in a window it stays until closed). Extra
# arguments go to game-host (for example --verbose for every step, or --window to play it in a desktop window).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF
export TZ="${TZ:-Asia/Shanghai}"

run=build/run
rm -rf "$run"
mkdir -p "$run/config" "$run/updates/script"
# What the server publishes: its sample folder, which the package lacks (fetched), and the packaged main
# script (the same bytes: not fetched).
cp -R tools/devserver/sample/. "$run/updates/"
cp resources/script/main.lua "$run/updates/script/"

build/tools/devserver/devserver --port 0 --root "$run/updates" >"$run/devserver.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
address=""
for _ in $(seq 100); do
  address=$(sed -n 's/^listening on //p' "$run/devserver.log")
  [ -n "$address" ] && break
  sleep 0.1
done
if [ -z "$address" ]; then
  echo "run: the stand-in server did not start" >&2
  cat "$run/devserver.log" >&2
  exit 1
fi
echo "run: stand-in server at $address, update folder $run/updates"

# The packaged configuration with the server's addresses.
sed -e "s#<UpdateUrl str=\"[^\"]*\"#<UpdateUrl str=\"$address/update/\"#" \
    -e "s#<GameOpenUrl str=\"[^\"]*\"#<GameOpenUrl str=\"$address/gameopen\"#" \
    resources/ClientConfig.xml >"$run/config/ClientConfig.xml"
# The notice board opens once the logo has gone (about frame 135); its OK starts the update.
printf '170 tap-node billboardOk\n' >"$run/input.txt"

# In a window (--window) a person plays: until the window is closed, and the taps are theirs.
mode=(--frames 300 --realtime --input "$run/input.txt")
for arg in "$@"; do
  [ "$arg" = "--window" ] && mode=()
done
build/host/game-host --trace-every 60 --config "$run/config" --writable "$run/host-data" "${mode[@]}" "$@"
