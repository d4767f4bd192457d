#!/usr/bin/env bash
# Builds Till Time and runs the whole test suite twice: a normal build with warnings as
# errors, then under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
jobs=${TILLTIME_JOBS:-$(nproc)}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== layers =="
tools/check-layers

echo "== normal build =="
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILLTIME_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTILLTIME_WERROR=ON \
  -DTILLTIME_SANITIZE=ON -DTILLTIME_BENCH=OFF >/dev/null
cmake --build build/sanitize -j "$jobs"
# tests/lsan.supp names what system libraries keep until the process ends.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
echo "All tests passed."
