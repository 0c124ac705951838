#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the current folder, where it
# keeps its settings file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build/release" -j "$(nproc)" --target tessary
exec "$root/build/release/src/tessary"
