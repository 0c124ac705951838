#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the tests and the program need and this
# machine lacks. Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-qpa-plugins qt6-svg-dev libgl-dev fonts-comic-neue
    clang libclang-rt-dev
    desktop-file-utils appstream dpkg-dev file librsvg2-bin lintian
    xvfb xauth
    strace
    weston qt6-wayland qt6ct imagemagick
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
