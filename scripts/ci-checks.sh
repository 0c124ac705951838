#!/usr/bin/env bash
# CI's checks beyond the test command, run by .ci/run after scripts/test.sh: the formatting, what
# a screen reader says playing the program built there, the desktop entry and AppStream data,
# the game on Wayland under a headless weston, lintian on the .deb, the settings fuzzer, the
# core's and the game model's tests under ThreadSanitizer, and last the arm64 build with the
# core's tests under qemu-user. Installs the tools these need; the arm64 build adds arm64 as a
# foreign architecture and may upgrade the machine's own libraries, so this is CI's script, not
# one to run at home.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh checks
scripts/install-deps.sh screen-reader

scripts/check-format.sh

# Up to date after scripts/test.sh, so this builds nothing there.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)"
# Two to three minutes; ten at most, should Orca or the program stop answering.
timeout --kill-after=30 600 scripts/check-screen-reader.sh build/release/src/tessary
scripts/validate-desktop.sh build/release
scripts/check-wayland.sh build/release
scripts/lint-package.sh build/release

scripts/fuzz.sh
scripts/tsan.sh

# About 10 minutes on a fresh machine, half of it installing arm64's packages.
scripts/cross-arm64.sh
