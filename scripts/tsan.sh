#!/usr/bin/env bash
# Builds the core's tests and the game model's tests, which hand the search to a thread of its own
# and take it back as the window does, under ThreadSanitizer in build/tsan and runs them with
# ctest; any report of a data race fails the run. The window's tests are not among them: Debian's
# Qt is not built with ThreadSanitizer, which then cannot see Qt's own locks and reports races
# inside Qt even for a plain QtConcurrent::run and QFutureWatcher.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/tsan
targets=(tessary_core_tests tessary_game_tests)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Optimised, as ThreadSanitizer wants it for speed, with the lines of the code in its reports.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARY_TSAN=ON \
    -DTESSARY_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
# The test programs not built here stand in ctest's list as <program>_NOT_BUILT.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --exclude-regex '_NOT_BUILT$'
