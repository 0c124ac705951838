#!/usr/bin/env bash
# Starts the game natively on Wayland under weston's headless backend, at the scales 1 and 1.5
# and once more at 1.5 in qt6ct's dark colour scheme, and checks that the window carries the menu entry's app id and draws itself: a screenshot
# taken with weston's screenshooter must differ from the one taken before the game started.
# The screenshots stay in the output folder (default build/wayland-check) to be looked at.
# Usage: scripts/check-wayland.sh [build folder, default build/release] [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/release}
out_dir=$(realpath -m "${2:-build/wayland-check}")
program=$(realpath "$build_dir/src/tessary")
app_id=io.github.tessary.tessary

fail() {
    echo "check-wayland: $*" >&2
    exit 1
}

scripts/install-deps.sh
[ -x "$program" ] || fail "no program at $program: build the target tessary first"
mkdir -p "$out_dir"
rm -f "$out_dir"/*.png "$out_dir"/*.log

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# --debug lets the screenshooter client in; pixman renders, where the headless backend would
# otherwise draw nothing.
socket=tessary-check
weston --backend=headless-backend.so --use-pixman --width=1024 --height=640 --no-config \
    --idle-time=0 --debug --socket=$socket >"$out_dir/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.2
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: see $out_dir/weston.log"
export WAYLAND_DISPLAY=$socket
sleep 2 # the desktop shell's background and panel

# The newest screenshot, moved to the output folder as $1.
screenshot() {
    (cd "$work" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
    local shot
    shot=$(ls -t "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] || fail "weston-screenshooter wrote no picture"
    mv "$shot" "$out_dir/$1"
}

# A desktop of dark colours, as qt6ct gives it.
dark_config=$work/config
mkdir -p "$dark_config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
    /usr/share/qt6ct/colors/darker.conf >"$dark_config/qt6ct/qt6ct.conf"

screenshot desktop.png
for run in 1 1.5 1.5-dark; do
    scale=${run%-dark}
    theme=() # the platform's own colours
    [ "$run" = "$scale" ] || theme=(QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$dark_config")
    game_dir=$work/game-$run
    mkdir "$game_dir"
    log=$out_dir/tessary-$run.log
    # A folder of its own: the game reads its settings from the folder it starts in, and is
    # ended before it would write them. The computer plays both sides, slowly, so that the
    # screenshot shows a move being sown: the pressed bins among the others.
    printf 'topPlayer 1\nbottomPlayer 1\nmaxSearchTime 100\nanimationDelay 2000\n' \
        >"$game_dir/tessary.ini"
    (cd "$game_dir" && exec env "${theme[@]}" QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR="$scale" \
        WAYLAND_DEBUG=1 "$program" >/dev/null 2>"$log") &
    game=$!
    pids+=("$game")
    sleep 7 # three frames of the source bin blinking, then the first stones
    kill -0 "$game" 2>/dev/null || fail "the game ended ($run): see $log"
    screenshot "tessary-$run.png"
    kill "$game"
    wait "$game" 2>/dev/null || true

    grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$log" ||
        fail "the window's app id is not $app_id ($run): see $log"
    changed=$(compare -metric AE "$out_dir/desktop.png" "$out_dir/tessary-$run.png" null: 2>&1 ||
        true)
    # The window is some 500 by 250 pixels at scale 1; the panel's clock changes far fewer.
    [ "${changed%%.*}" -ge 50000 ] 2>/dev/null ||
        fail "the game's window is missing from the screenshot ($run: $changed pixels changed)"
    echo "check-wayland: $run: app id $app_id, $changed pixels drawn, $out_dir/tessary-$run.png"
done
echo "check-wayland: the game runs natively on Wayland with its app id"
