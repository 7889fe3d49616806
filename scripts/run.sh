#!/usr/bin/env bash
# Builds the game and plays its main road in the desktop host against the stand-in server on a free loopback
# port: start-up, the update (the list and the changed files), table loading and the scripts, the login as a
# new guest, player creation with a random name, the opening comic and the starter card, up to the home screen
# in the hub frame (where a screen is not built yet, the host says so and ends the run). Then a second run
# against the same server logs in with the guest identity the first one stored. The tutorial, which needs the
# battles, holds a new player on the home screen; so a third run plays the first start against a second
# server whose new players start as after a week of play (devserver --veteran): the home screen then shows
# the login-reward pop-up and the new-content notices of the rewards reached. A fourth run, on the first
# server again, opens the lineup editor from the home screen, puts the starter card and one more card into
# the second lineup, leaves for the home screen (which saves) and opens the saved lineup again. A fifth run
# plays the whole main road on the second server, past the tutorial and at battle speed 3: the first start,
# the home screen, the lineup editor, the world map, the first battle field's level list, the difficulty
# screen, a story battle with its result pop-ups, the level list again with the new star, then the level's
# stored battles and the replay of the one just fought (scripts/roads/story.txt). Every screen entered is
# printed and pictured in build/run/shots-1 to shots-5. Then two runs go from the login screen
# straight into a battle (game-host --battle): the demo battle of FirstBattle.xml and a story battle of a new
# guest at speed 3, each printing the battle's events by turn, its result and the screen entered next,
# pictured in build/run/shots-battle-demo and shots-battle-story. Extra arguments go to game-host (for
# example --verbose for every step, or --window to play the first run in a desktop window, where the taps
# are yours).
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

servers=()
trap 'for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done' EXIT

# start_server NAME [devserver options...]: starts a stand-in server on a free port and writes the packaged
# configuration with its addresses into build/run/NAME.
start_server() {
  local name=$1
  shift
  build/tools/devserver/devserver --port 0 --root "$run/updates" "$@" >"$run/$name.log" 2>&1 &
  servers+=($!)
  local address=""
  for _ in $(seq 100); do
    address=$(sed -n 's/^listening on //p' "$run/$name.log")
    [ -n "$address" ] && break
    sleep 0.1
  done
  if [ -z "$address" ]; then
    echo "run: the stand-in server did not start" >&2
    cat "$run/$name.log" >&2
    exit 1
  fi
  echo "run: stand-in server at $address, update folder $run/updates"
  mkdir -p "$run/$name"
  sed -e "s#<UpdateUrl str=\"[^\"]*\"#<UpdateUrl str=\"$address/update/\"#" \
      -e "s#<GameOpenUrl str=\"[^\"]*\"#<GameOpenUrl str=\"$address/gameopen\"#" \
      resources/ClientConfig.xml >"$run/$name/ClientConfig.xml"
}
start_server config
# The roads of the runs: scripts/roads/.

# play NUMBER CONFIG WRITABLE [game-host options...]
play() {
  local number=$1 config=$2 writable=$3
  shift 3
  rm -rf "$run/shots-$number"
  mkdir -p "$run/shots-$number"
  echo "run: run $number"
  build/host/game-host --trace-every 600 --config "$run/$config" --writable "$run/$writable" \
    --screenshot "$run/shots-$number" "$@"
}

# In a window (--window) a person plays: until the window is closed, and the taps are theirs.
for arg in "$@"; do
  if [ "$arg" = "--window" ]; then
    play 1 config host-data "$@"
    exit
  fi
done
play 1 config host-data --frames 2400 --realtime --input scripts/roads/first-run.txt "$@"
play 2 config host-data --frames 900 --realtime --input scripts/roads/second-run.txt "$@"
start_server veteran-config --veteran
play 3 veteran-config veteran-data --frames 2400 --realtime --input scripts/roads/veteran-run.txt "$@"
play 4 config host-data --frames 1800 --realtime --input scripts/roads/lineup.txt "$@"
play 5 veteran-config story-data --frames 9000 --realtime --battle-speed 3 --input scripts/roads/story.txt "$@"
for battle in demo story; do
  play "battle-$battle" config "battle-$battle-data" --frames 2700 --realtime --input scripts/roads/battle.txt \
    --battle "$battle" "$@"
done
