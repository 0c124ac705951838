#!/usr/bin/env bash
# Installs what is missing, builds, and runs every check: the tests in a release build and
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the desktop files, lintian on the
# .deb, the settings fuzzer, the formatting check, and the arm64 build with the core's tests
# under qemu-user.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"
scripts/validate-desktop.sh build/release
scripts/lint-package.sh build/release

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARY_SANITIZE=ON \
    -DTESSARY_BUILD_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

scripts/fuzz.sh
scripts/check-format.sh

# Last, because it installs arm64's packages beside the machine's own: the program and its .deb
# for arm64, and the core's tests under qemu-user (about 10 minutes on a fresh machine, half of it
# installing packages).
scripts/cross-arm64.sh
