#!/usr/bin/env bash
# Builds the game and runs its main road in the desktop host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF
export TZ="${TZ:-Asia/Shanghai}"
exec build/host/game-host --frames 300 --trace-every 60 --writable build/host-data "$@"
