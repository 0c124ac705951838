#!/usr/bin/env bash
# Builds the settings reader's fuzz target with clang in build/fuzz and runs it for a bounded time
# (45 seconds, or the number of seconds given) on a copy of the seed corpus, so the corpus in the
# repository stays as it is. Any fault or sanitizer report ends it with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-45}
build=build/fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTESSARY_BUILD_UI=OFF -DTESSARY_BUILD_BENCH=OFF -DTESSARY_BUILD_FUZZ=ON
cmake --build "$build" --target tessary_settings_fuzzer -j "$(nproc)"

rm -rf "$build/corpus" "$build/artifacts"
mkdir -p "$build/corpus" "$build/artifacts"
cp tests/settings/corpus/* "$build/corpus/"
# The fuzzer's progress goes to a log; only its end is shown, the whole of it on a failure.
log="$build/fuzz.log"
if ! "$build/tests/settings/tessary_settings_fuzzer" -max_total_time="$seconds" -max_len=4096 \
    -timeout=10 -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$build/corpus" \
    >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "fuzz.sh: the settings reader failed; the input is in $build/artifacts/" >&2
    exit 1
fi
tail -n 6 "$log"
