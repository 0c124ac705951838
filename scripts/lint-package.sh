#!/usr/bin/env bash
# Builds the .deb from a build folder (default build/release) and holds it to Debian's policy:
# any error or warning of lintian fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/release}

(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(echo "$build_dir"/tessary_*_"$(dpkg --print-architecture)".deb)
lintian --fail-on error,warning "$deb"
echo "lint-package: $deb has no lintian error or warning"
