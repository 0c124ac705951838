#!/usr/bin/env bash
# Installs the .deb of a build folder (default build/release) with apt-get, starts the game the
# way its menu entry does on a virtual X display, and removes the package again, checking that
# none of its files is left. It changes the machine's packages (with sudo when not root), so it
# is run by hand, not by the test run; a tessary installed before is refused, not replaced.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/release}
deb=$(realpath "$build_dir"/tessary_*_"$(dpkg --print-architecture)".deb)
entry=/usr/share/applications/io.github.tessary.tessary.desktop
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

scripts/install-deps.sh checks

fail() {
    echo "check-install: $*" >&2
    exit 1
}

dpkg-query -W -f='${Status}' tessary 2>/dev/null | grep -q "install ok installed" &&
    fail "tessary is installed already"

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
files=$(dpkg-query -L tessary)

# The entry's command, run as a launcher would, with a home folder of its own; the game must
# still be running after a few seconds, told that the menu started it.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
command=$(sed -n 's/^Exec=//p' "$entry")
HOME=$home xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    eval "exec $1" >/dev/null &
    pid=$!
    sleep 5
    [ "$(readlink "/proc/$pid/exe")" = /usr/games/tessary ] ||
        { echo "check-install: the game did not start" >&2; exit 1; }
    tr "\0" "\n" <"/proc/$pid/cmdline" | grep -qx -- --from-menu ||
        { echo "check-install: the game was not started with --from-menu" >&2; exit 1; }
    [ -z "${2:-}" ] || import -window root "$2"
    kill "$pid"' check "$command" "${SCREENSHOT:-}"

DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq tessary >/dev/null
left=""
while read -r path; do
    [ -f "$path" ] && left+=" $path"
done <<<"$files"
[ -z "$left" ] || fail "files left after removal:$left"
echo "check-install: $deb installs, its menu entry starts the game, and it removes cleanly"
