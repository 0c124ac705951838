#!/usr/bin/env bash
# Validates the menu entry and the AppStream data, both as the build folder (default
# build/release) holds them and as `cmake --install` lays them out from it, and checks that the
# installed tree holds the program the entry starts and every icon it names. Any message fails
# the check, AppStream's --pedantic hints included, which its own exit status lets pass.
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=io.github.tessary.tessary
build_dir=${1:-build/release}

fail() {
    echo "validate-desktop: $*" >&2
    exit 1
}

validate() {
    local said
    said=$(desktop-file-validate "$1/$app_id.desktop" 2>&1) ||
        fail "desktop-file-validate: $said"
    [ -z "$said" ] || fail "desktop-file-validate: $said"
    said=$(appstreamcli validate --pedantic --no-net --explain "$2/$app_id.metainfo.xml" 2>&1) ||
        fail "appstreamcli: $said"
    # One line, whose mark before the words depends on the locale.
    [[ $said =~ ^[^$'\n']*Validation\ was\ successful\.$ ]] || fail "appstreamcli: $said"
}

check_icon() {
    local png=$1 size=$2
    [ -f "$png" ] || fail "missing icon $png"
    file --brief "$png" | grep -q "^PNG image data, $size x $size," ||
        fail "$png is not a $size x $size PNG: $(file --brief "$png")"
}

validate packaging "$build_dir/packaging"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build_dir" --prefix "$root/usr" >/dev/null
share=$root/usr/share

validate "$share/applications" "$share/metainfo"
appstreamcli validate-tree --no-net "$root"

program=/usr/games/tessary
[ -x "$root$program" ] || fail "the program is not installed as $program"
grep -qx "TryExec=$program" "$share/applications/$app_id.desktop" ||
    fail "the menu entry does not try $program"
grep -qx "Exec=$program --from-menu" "$share/applications/$app_id.desktop" ||
    fail "the menu entry does not start $program --from-menu"
grep -qx "Icon=$app_id" "$share/applications/$app_id.desktop" ||
    fail "the menu entry does not name the icon $app_id"
[ -s "$share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "missing the scalable icon"
[ -s "$share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg" ] || fail "missing the symbolic icon"
grep -qx "StartupNotify=true" "$share/applications/$app_id.desktop" ||
    fail "the menu entry does not ask for start-up notification"
for size in 16 32 48 64 128 256; do
    check_icon "$share/icons/hicolor/${size}x${size}/apps/$app_id.png" "$size"
done
echo "validate-desktop: menu entry, AppStream data and installed tree are valid"
