#!/usr/bin/env bash
# Starts the game natively on Wayland under weston's headless backend, at the scales 1 and 1.5
# and once more at 1.5 in qt6ct's dark colour scheme, and checks that the window carries the menu
# entry's app id and draws itself: a screenshot taken with weston's screenshooter must differ from
# the one taken before the game started. Every wait is bounded; a failure says which and exits 1.
# The screenshots stay in the output folder (default build/wayland-check) to be looked at.
# Usage: scripts/check-wayland.sh [build folder, default build/release] [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/release}
out_dir=$(realpath -m "${2:-build/wayland-check}")
program=$(realpath -m "$build_dir/src/tessary")
app_id=io.github.tessary.tessary
# Each frame of the move animation lasts this long (seconds): the screenshot is taken in the middle
# of the first frame that sows a stone, the fourth, and has a second either side.
frame_seconds=2

fail() {
    echo "check-wayland: $*" >&2
    exit 1
}

scripts/install-deps.sh wayland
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

# Runs the command `$2...` every fifth of a second until it succeeds, for at most $1 seconds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# --debug lets the screenshooter client in; pixman renders, where the headless backend would
# otherwise draw nothing.
socket=tessary-check
weston --backend=headless-backend.so --use-pixman --width=1024 --height=640 --no-config \
    --idle-time=0 --debug --socket=$socket >"$out_dir/weston.log" 2>&1 &
weston=$!
pids+=("$weston")
weston_up() {
    kill -0 "$weston" 2>/dev/null || fail "weston ended: see $out_dir/weston.log"
    [ -S "$XDG_RUNTIME_DIR/$socket" ]
}
wait_until 30 weston_up || fail "weston opened no socket in 30 s: see $out_dir/weston.log"
export WAYLAND_DISPLAY=$socket

# Takes a screenshot and moves it to the output folder as $1.
screenshot() {
    (cd "$work" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
    local shot
    shot=$(ls -t "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] || fail "weston-screenshooter wrote no picture"
    mv "$shot" "$out_dir/$1"
}

# The desktop shell draws its background and panel a moment after weston starts: the desktop is
# ready when a screenshot has more than one colour and the next one shows the same.
desktop_drawn() {
    local shot=$out_dir/desktop.png before=$work/desktop-before.png
    [ ! -f "$shot" ] || mv "$shot" "$before"
    screenshot desktop.png
    [ "$(identify -format '%k' "$shot")" -gt 1 ] && [ -f "$before" ] &&
        [ "$(compare -metric AE "$before" "$shot" null: 2>&1 || true)" = 0 ]
}
wait_until 60 desktop_drawn || fail "weston's desktop was not drawn in 60 s: see $out_dir/desktop.png"

# A desktop of dark colours, as qt6ct gives it.
dark_config=$work/config
mkdir -p "$dark_config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
    /usr/share/qt6ct/colors/darker.conf >"$dark_config/qt6ct/qt6ct.conf"

# The game of the current run has chosen its first move, whose animation then begins.
first_move_chosen() {
    kill -0 "$game" 2>/dev/null || fail "the game ended ($run): see $log"
    grep -q '^ThinkMove(' "$trace"
}

for run in 1 1.5 1.5-dark; do
    scale=${run%-dark}
    theme=() # the platform's own colours
    [ "$run" = "$scale" ] || theme=(QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$dark_config")
    game_dir=$work/game-$run
    mkdir "$game_dir"
    log=$out_dir/tessary-$run.log
    trace=$out_dir/tessary-$run-trace.log
    # A folder of its own: the game reads its settings from the folder it starts in, and is
    # ended before it would write them. The computer plays both sides, slowly, so that the
    # screenshot shows a move being sown: the pressed bins among the others.
    printf 'topPlayer 1\nbottomPlayer 1\nmaxSearchTime 100\nanimationDelay %d\n' \
        "$((frame_seconds * 1000))" \
        >"$game_dir/tessary.ini"
    # The search trace, written a line at a time, tells when the first move's animation begins.
    (cd "$game_dir" && exec env "${theme[@]}" QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR="$scale" \
        WAYLAND_DEBUG=1 stdbuf -oL "$program" >"$trace" 2>"$log") &
    game=$!
    pids+=("$game")
    wait_until 60 first_move_chosen || fail "the computer chose no move in 60 s ($run): see $trace"
    # Three frames of the source bin blinking, then half of the first stone's.
    sleep "$((frame_seconds * 7 / 2))"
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
