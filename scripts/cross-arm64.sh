#!/usr/bin/env bash
# Cross-builds the program and its .deb for arm64 with Debian's cross tool chain in build/arm64,
# holds the package to lintian, and runs the core's tests and the program's own answers under
# qemu-user. It adds arm64 as a foreign architecture and installs arm64's Qt and GoogleTest
# beside the machine's own; apt may upgrade the machine's libraries to the versions arm64's
# packages need. CI's checks (scripts/ci-checks.sh) end with it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/arm64
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

scripts/install-deps.sh checks

packages=(
    crossbuild-essential-arm64 qemu-user
    qt6-base-dev:arm64 qt6-base-private-dev:arm64 qt6-svg-dev:arm64 libgl-dev:arm64
    libgtest-dev:arm64 libgmock-dev:arm64
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

# Tests are listed when they run, under the emulator, rather than after every link.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" -DTESSARY_BUILD_BENCH=OFF \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
cmake --build "$build" -j "$(nproc)" --target tessary tessary_icons tessary_compressed_docs \
    tessary_core_tests tessary_reference_tests tessary_settings_tests tessary_soak_tests \
    tessary_cli_tests

file --brief "$build/src/tessary" | grep -q "ARM aarch64" || {
    echo "cross-arm64: $build/src/tessary is not an arm64 program" >&2
    exit 1
}

# The Qt-free core's tests, and the arm64 program's answers to its own options, on qemu-user.
# The tests that stop a save under strace are left to the machine's own build: strace cannot
# follow an emulated program.
log=$build/qemu-tests.log
for tests in tessary_core_tests tessary_reference_tests settings/tessary_settings_tests \
    soak/tessary_soak_tests cli/tessary_cli_tests; do
    if ! qemu-aarch64 "$build/tests/$tests" --gtest_filter=-SettingsSaveKillTest.* >"$log" 2>&1; then
        cat "$log"
        echo "cross-arm64: $tests failed under qemu-aarch64" >&2
        exit 1
    fi
    echo "cross-arm64: $tests under qemu-aarch64: $(grep -F '[  PASSED  ]' "$log")"
done
qemu-aarch64 "$build/src/tessary" --version | head -n 1
status=0
qemu-aarch64 "$build/src/tessary" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || {
    echo "cross-arm64: an unknown option ended the arm64 program with $status, not 2" >&2
    exit 1
}

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/tessary_*_arm64.deb)
lintian --fail-on error,warning "$deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
echo "cross-arm64: $deb built, the core's tests passed under qemu-aarch64"
