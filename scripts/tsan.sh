#!/usr/bin/env bash
# Builds the core's tests and the game window's tests under ThreadSanitizer in build/tsan and runs
# them with ctest; any report of a data race fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/tsan
targets=(tessary_core_tests tessary_ui_tests)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Optimised, as ThreadSanitizer wants it for speed, with the lines of the code in its reports.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARY_TSAN=ON \
    -DTESSARY_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
# The test programs not built here stand in ctest's list as <program>_NOT_BUILT.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --exclude-regex '_NOT_BUILT$'
