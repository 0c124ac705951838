#!/usr/bin/env bash
# Installs from Debian's packages whatever building, testing and running the program needs and
# this machine lacks; with "checks", also the tools of CI's further checks (scripts/ci-checks.sh)
# and of installing the package by hand (scripts/check-install.sh); with "wayland", only what
# scripts/check-wayland.sh adds, which "checks" includes; with "screen-reader", what
# scripts/check-screen-reader.sh needs to hear the program through a real screen reader. Uses
# sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build dpkg-dev file librsvg2-bin
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-private-dev qt6-qpa-plugins qt6-svg-dev libgl-dev fonts-comic-neue
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    strace libxcb1-dev xvfb
)
checks=(
    clang-format clang libclang-rt-dev
    desktop-file-utils appstream lintian
    xvfb xauth
)
wayland=(weston qt6-wayland qt6ct imagemagick)
screen_reader=(
    orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins espeak-ng
    at-spi2-core xvfb xauth xdotool dbus-x11
)

case "${1:-}" in
"") ;;
checks) packages+=("${checks[@]}" "${wayland[@]}") ;;
wayland) packages+=("${wayland[@]}") ;;
screen-reader) packages+=("${screen_reader[@]}") ;;
*)
    echo "usage: install-deps.sh [checks | wayland | screen-reader]" >&2
    exit 2
    ;;
esac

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
