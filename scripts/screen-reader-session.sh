#!/usr/bin/env bash
# Starts a desktop that a blind player would use, on a virtual display: the accessibility bus,
# speech-dispatcher logging every text it is given, Orca with its default settings, and the
# program. Sourced by check-screen-reader.sh inside its own D-Bus session; everything started
# here is stopped by stop_session, by process id.
#
# Needs: $work (an empty folder) and $program.

session_pids=()

start_session() {
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
    export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
    export XDG_RUNTIME_DIR="$work/run"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$work/log" "$work/game"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset LANG LANGUAGE LC_ALL

    # No sound card: the speech is made and played into nothing, at its own pace.
    echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 5
LogDir "$work/log"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "alsa"
EOF

    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    session_pids+=($!)
    wait_until "[ -s '$work/display' ]" 10 "the virtual display"
    export DISPLAY=":$(cat "$work/display")"

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
    session_pids+=($!)
    wait_until "a11y_bus_address" 10 "the accessibility bus"
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null

    speech-dispatcher --spawn --timeout 0 --pid-file "$work/speechd.pid" >/dev/null 2>&1
    wait_until "[ -s '$work/speechd.pid' ]" 10 "speech-dispatcher"
    session_pids+=("$(cat "$work/speechd.pid")")

    # TESSARY_ORCA_DEBUG=1 keeps Orca's own account of every event in orca-debug.txt.
    local debug=()
    [ "${TESSARY_ORCA_DEBUG:-}" = 1 ] && debug=(--debug-file="$work/orca-debug.txt")
    orca --replace "${debug[@]}" >"$work/orca.log" 2>&1 &
    session_pids+=($!)
    wait_until_spoken "Screen reader on" 30

    start_program
}

start_program() {
    (cd "$work/game" && exec "$program" >>"$work/program.log" 2>&1) &
    program_pid=$!
    focus_window
}

# There is no window manager to hand the main window the keyboard, at its start or when a
# window above it closes.
focus_window() {
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tessary v' | head -n 1) || {
        echo "check-screen-reader: the main window did not show" >&2
        return 1
    }
    timeout 10 xdotool windowfocus --sync "$window"
}

a11y_bus_address() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

stop_session() {
    [ -z "${program_pid:-}" ] || stop_process "$program_pid"
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        stop_process "${session_pids[i]}"
    done
}

# Asks the process to end and, if it has not within five seconds, ends it.
stop_process() {
    local pid=$1 tries=50
    kill "$pid" 2>/dev/null || return 0
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -gt 0 ]; do
        tries=$((tries - 1))
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
}

# Runs `condition` every tenth of a second until it holds or `seconds` pass.
wait_until() {
    local condition=$1 seconds=$2 what=$3
    local tries=$((seconds * 10))
    until eval "$condition"; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "check-screen-reader: $what did not come up" >&2
            return 1
        fi
        sleep 0.1
    done
}

# Every text Orca handed to speech-dispatcher, in order, one a line (the lines of a text
# joined), without its speech markup. The log grows by megabytes in a game: each call reads only
# what was written since the last one's last text, and adds the texts found there to $work/spoken.
spoken() {
    [ -f "$work/log/speech-dispatcher.log" ] || return 0
    perl -e 'my ($log, $mark) = @ARGV;
        my $offset = 0;
        if (open my $last, "<", $mark) { $offset = <$last> + 0; }
        open my $in, "<", $log or die "$log: $!";
        seek $in, $offset, 0;
        local $/;
        my $new = <$in> // "";
        my $end = 0;
        while ($new =~ /Queueing message \|(.*?)\| with priority/sg) {
            my $text = $1;
            $end = pos $new;
            $text =~ s/<[^>]*>//g;
            $text =~ s/\s*\n\s*/ /g;
            print "$text\n";
        }
        open my $next, ">", $mark or die "$mark: $!";
        print $next $offset + $end;' \
        "$work/log/speech-dispatcher.log" "$work/spoken.offset" >>"$work/spoken"
    cat "$work/spoken"
}

spoken_count() {
    spoken | wc -l
}

# True when a text matching the extended regular expression was spoken after the first
# `from` texts.
spoken_since() {
    local from=$1 pattern=$2
    spoken | tail -n +"$((from + 1))" | grep -Eq -- "$pattern"
}

wait_until_spoken() {
    local pattern=$1 seconds=$2 from=${3:-0}
    local tries=$((seconds * 10))
    until spoken_since "$from" "$pattern"; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "check-screen-reader: nothing spoken matched \"$pattern\"" >&2
            return 1
        fi
        sleep 0.1
    done
}
