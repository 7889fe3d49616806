#!/usr/bin/env bash
# Builds the game and plays its main road in the desktop host against the stand-in server on a free loopback
# port: start-up, the update (the list and the changed files), table loading and the scripts, the login as a
# new guest, player creation with a random name, the opening comic and the starter card, up to the screen the
# road reaches next (where a screen is not built yet, the host says so and ends the run). Then a second run
# against the same server logs in with the guest identity the first one stored. Every screen entered is
# printed and pictured in build/run/shots-1 and shots-2. Extra arguments go to game-host (for example
# --verbose for every step, or --window to play the first run in a desktop window, where the taps are yours).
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
# The roads of the two runs: scripts/roads/.

play() {
  local number=$1
  shift
  rm -rf "$run/shots-$number"
  mkdir -p "$run/shots-$number"
  echo "run: run $number"
  build/host/game-host --trace-every 600 --config "$run/config" --writable "$run/host-data" \
    --screenshot "$run/shots-$number" "$@"
}

# In a window (--window) a person plays: until the window is closed, and the taps are theirs.
for arg in "$@"; do
  if [ "$arg" = "--window" ]; then
    play 1 "$@"
    exit
  fi
done
play 1 --frames 2400 --realtime --input scripts/roads/first-run.txt "$@"
play 2 --frames 900 --realtime --input scripts/roads/second-run.txt "$@"
