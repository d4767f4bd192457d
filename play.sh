#!/usr/bin/env bash
# Builds Till Time and starts it in a window. Extra arguments go to the game
# (for example: ./play.sh --scene Showcase).
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILLTIME_TESTS=OFF -DTILLTIME_BENCH=OFF >/dev/null
cmake --build build/play
exec build/play/tilltime "$@"
