#!/usr/bin/env bash
# Plays Tessary by keys only under Orca with its default settings, on a virtual display, and
# checks what Orca handed to speech-dispatcher (its log): every move told once with its capture
# and whose move is next, who won before the result question, the cursor on the person's row,
# the keys that read the position and the totals, keys that do nothing saying why, the start's
# hint and F1, the number fields of Options read whole, nothing stale after New, Options or a
# result question; and last a game of two computers at 100 ms a move without animation, whose
# every move must be told once and in order. Prints the games as a transcript: each key, then
# what was spoken until the next one.
#
# Usage: scripts/check-screen-reader.sh [program]   (default build/release/src/tessary)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$(realpath "${1:-$root/build/release/src/tessary}")

if [ "${TESSARY_INSIDE_SESSION:-}" != 1 ]; then
    "$root/scripts/install-deps.sh" screen-reader
    [ -x "$program" ] || {
        echo "check-screen-reader: no program at $program; build it first" >&2
        exit 1
    }
    TESSARY_INSIDE_SESSION=1 exec dbus-run-session -- "$0" "$program" 2> >(grep -v 'fd limit' >&2)
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-screen-reader.XXXXXX")
source "$root/scripts/screen-reader-session.sh"
trap stop_session EXIT

# A quick animation, and a computer that thinks up to `think` milliseconds a move: long where keys
# are pressed while it moves, so that however slow the machine it cannot have moved before they
# are all tried; short for the game played to its end, which then takes a minute or two. The fast
# game gives both rows to the computer and shows no animation.
write_settings() {
    local think=$1 bottom=${2:-0} animate=${3:-1}
    mkdir -p "$work/game"
    sed "s/@THINK@/$think/; s/@BOTTOM@/$bottom/; s/@ANIMATE@/$animate/" \
        >"$work/game/tessary.ini" <<'EOF'
Tessary v1.2 - a Kalah game
-----------------------
Options & Scores:
topPlayer 1
bottomPlayer @BOTTOM@
leftWins 0
rightWins 0
leftScore 0
rightScore 0
autoAdjust 0
maxSearchTime @THINK@
randomness 0
animate? @ANIMATE@
animationDelay 120
switchFirstOnNew 1
takeStealer 0
skipOpponent 0
EOF
}

readonly slow_think=60000 quick_think=3000 fast_think=100

failures=0
keys_log="$work/keys"
: >"$keys_log"

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# Presses `key` and marks it in the transcript; `last_from` counts the texts spoken before it.
hit() {
    last_from=$(spoken_count)
    echo "$last_from $1" >>"$keys_log"
    xdotool key --clearmodifiers "$1"
}

# Presses `key` and waits until something matching `pattern` is spoken.
press() {
    local key=$1 pattern=$2 seconds=${3:-10}
    hit "$key"
    wait_until_spoken "$pattern" "$seconds" "$last_from" 2>/dev/null && return 0
    fail "after $key nothing matched \"$pattern\""
    if ! kill -0 "$program_pid" 2>/dev/null; then
        fail "the program has ended"
        finish
    fi
}

# Waits until Orca has been silent for two seconds, for at most twenty, so that what it says
# next answers the next key rather than something before it.
settle() {
    local before after tries
    for tries in 1 2 3 4 5 6 7 8 9 10; do
        before=$(spoken_count)
        sleep 2
        after=$(spoken_count)
        [ "$before" != "$after" ] || return 0
    done
}

# The texts spoken since the first `from`.
spoken_after() {
    spoken | tail -n +"$(($1 + 1))"
}

# The person's bins by number, from the position key's sentence, into `bins`.
read_bins() {
    press p 'Bottom bins [0-9]'
    read -r -a bins <<<"$(spoken_after "$last_from" | grep -oE 'Bottom bins [0-9, ]+\.' |
        tail -n 1 | sed -E 's/^Bottom bins ([0-9, ]+)\./\1/; s/,//g')"
    if [ ${#bins[@]} -ne 6 ]; then
        fail "the position key did not read six bins"
        finish
    fi
}

# Into `chosen`: a bin whose last stone lands in the store, else the rightmost bin with stones.
choose_bin() {
    local number
    chosen=0
    for number in 1 2 3 4 5 6; do
        local count=${bins[number - 1]}
        [ "$count" -gt 0 ] || continue
        chosen=$number
        [ "$count" -ne $((7 - number)) ] || return 0
    done
}

readonly move='(Top|Bottom) bin [1-6](, ends in its (bin [1-6]|store))?(, captures [0-9]+)?\.'
readonly turn='(Your move|You move again|The computer'"'"'s move|The computer moves again|(Top|Bottom) player('"'"'s move| moves again)|Game over)\.'
readonly persons_turn='(Your move|You move again)\.$'

# Plays bins until the game ends.
play_game() {
    while true; do
        read_bins
        choose_bin
        local number=$chosen
        press "$number" "$persons_turn|Game over\\.|The computer's move\\.$" 60
        local from=$last_from
        wait_until_spoken "$persons_turn|Game over\\." 90 "$from" 2>/dev/null ||
            fail "the game stalled after bin $number"
        spoken_after "$from" | grep -q 'Game over\.' && return 0
    done
}

# Called as soon as the computer's move is told, with the count of texts spoken before the key
# that began it; the computer's move must not have been told by the time all keys were tried.
keys_while_computer_moves() {
    local from=$1
    press 1 '^The computer is moving\.$'
    press Up '^(Bottom|Top) bin [1-6], [0-9]+ stones? push button'
    press space '^The computer is moving\.$'
    # Orca's own "where am I"
    press KP_Enter '^(Bottom|Top) bin [1-6], [0-9]+ stones? push button'
    spoken_after "$from" | grep -Eq "Top bin [1-6](, ends in its (bin [1-6]|store))?(, captures [0-9]+)?\\." &&
        fail "the computer moved before the keys pressed meanwhile were all tried"
    return 0
}

# The end says who won, in words, before the question, whose words agree.
check_end() {
    local from=$1
    local end
    end=$(spoken_after "$from" |
        grep -oE 'Game over\. (You win|The computer wins|A draw), [0-9]+ to [0-9]+\.' |
        tail -n 1) || true
    if [ -z "$end" ]; then
        fail "the end of the game did not say who won"
        return
    fi
    local expected='draw'
    [[ $end == *"You win"* ]] && expected='You win'
    [[ $end == *"computer wins"* ]] && expected='you lost'
    wait_until_spoken "$expected" 30 "$from" 2>/dev/null ||
        fail "the result question did not follow \"$end\""
    # Who won is told before the question is read.
    spoken_after "$from" | awk -v question="$expected" '
        /Game over\./ { told = 1 }
        index($0, question) && !/Game over/ { exit !told }' || fail "who won came after the question"
}

# The moves told since the `from`th text, one a line, in order.
moves_told() {
    spoken_after "$1" | grep -oE "$move $turn"
}

# Each move of the game whose first text is the `from`th is told once: every move's sentence names
# the side that the one before said was to move.
check_moves() {
    local from=$1
    local next=Bottom line side
    while IFS= read -r line; do
        side=${line%% *}
        [ "$side" = "$next" ] || fail "\"$line\" does not follow the move before it"
        case $line in
            *"Your move." | *"You move again.") next=Bottom ;;
            *"The computer's move." | *"The computer moves again.") next=Top ;;
            *"Game over.") next=Top ;; # the computer opens the next game
            *) fail "\"$line\" does not say whose move is next" ;;
        esac
    done < <(moves_told "$from")
    moves_told "$from" | grep -q . || fail "no move was told"
    moves_told "$from" | grep -Eq "$persons_turn" || fail "no move of the person's was told"
    moves_told "$from" | grep -Eq "You move again\.$" || fail "no free move was told"
    moves_told "$from" | grep -Eq ', captures [0-9]+\.' ||
        echo "note: no capture happened in this game"
}

# The moves told since the `from`th text are a whole game played by the rules (without the
# stealer piece and with both stores sown), from the start position, to the end told with its
# winner: a move lost, told twice or out of order breaks the game. Prints the number of moves.
replay_game() {
    spoken_after "$1" | perl -e '
        my $text = join " ", <STDIN>;
        $text =~ s/\s+/ /g;
        my @pits = (4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0);
        my ($turn, $moves, $ended) = (undef, 0, 0);
        sub bad { print "move ", $moves, ": @_\n"; exit 1; }
        while ($text =~ /(Top|Bottom) bin ([1-6])(?:, ends in its (?:bin ([1-6])|(store)))?(?:, captures ([0-9]+))?\. (Game over\. (?:[A-Za-z ]+ wins?|A draw), ([0-9]+) to ([0-9]+)|(Top|Bottom) player(?:\x27s move| moves again))\./g) {
            my ($side, $number, $endBin, $endStore, $captured, $after, $high, $low, $nextName) =
                ($1 eq "Bottom" ? 0 : 1, $2, $3, $4, $5 // 0, $6, $7, $8, $9);
            $moves++;
            bad("told after the end") if $ended;
            bad("out of turn") if defined $turn && $side != $turn;
            my $bin = $side == 0 ? $number - 1 : $number + 6;
            my $store = $side == 0 ? 6 : 13;
            my $stones = $pits[$bin] or bad("bin $number of an empty bin");
            $pits[$bin] = 0;
            my $at = $bin;
            while ($stones-- > 0) { $at = ($at + 1) % 14; $pits[$at]++; }
            my $take = 0;
            if ($at != $store && int($at / 7) == $side && $pits[$at] == 1) {
                $take = $pits[12 - $at];
                $pits[$store] += $take;
                $pits[12 - $at] = 0;
            }
            bad("captures $captured told, $take made") if $captured != $take;
            bad("its store told wrongly") if (defined $endStore ? 1 : 0) != ($at == $store ? 1 : 0);
            bad("its last bin told wrongly")
                if ($endBin // 0) != ($take > 0 ? ($side == 0 ? $at + 1 : $at - 6) : 0);
            $turn = $at == $store ? $side : 1 - $side;
            my $over = !grep({ $pits[$_] } 0 .. 5) || !grep({ $pits[$_] } 7 .. 12);
            if ($over) {
                bad("the end not told") unless defined $high;
                my ($top, $bottom) = ($pits[13], $pits[6]);
                bad("the end told $high to $low, the stores are $bottom and $top")
                    if $high != ($top > $bottom ? $top : $bottom) || $low != ($top > $bottom ? $bottom : $top);
                $ended = 1;
            } else {
                bad("an end told too early") if defined $high;
                bad("the wrong side told to move next") if ($nextName eq "Bottom" ? 0 : 1) != $turn;
            }
        }
        bad("the game was not told to its end") unless $ended;
        print "$moves\n";'
}

# Nothing of an earlier move is spoken within `seconds` after `key`.
check_nothing_stale() {
    local key=$1 what=$2 seconds=${3:-2}
    hit "$key"
    sleep "$seconds"
    if spoken_after "$last_from" | grep -Eq "$move|Game over"; then
        fail "an old announcement was read out after $what"
    fi
}

# What Orca says of a control that gets the focus: its kind, last. Not what it says of the one
# the focus left ("Text unselected."), which may come first.
readonly focus_told='(check box|radio button|push button|combo box| text)\.?( (not )?checked\.)?$'

# Tab until `name` has the focus; Tab goes New, Options, About, Exit and round again. Each Tab
# is answered by the first button named after it.
tab_to() {
    local name=$1 tries
    settle
    for tries in 1 2 3 4 5; do
        press Tab "push button"
        spoken_after "$last_from" | grep -m 1 "push button" | grep -q "^$name push button" &&
            return 0
    done
    fail "Tab never reached $name"
}

transcript() {
    local count key next line=0
    mapfile -t texts < <(spoken)
    mapfile -t marks <"$keys_log"
    for ((i = 0; i < ${#marks[@]}; i++)); do
        read -r count key <<<"${marks[i]}"
        next=${#texts[@]}
        [ $((i + 1)) -lt ${#marks[@]} ] && next=${marks[i + 1]%% *}
        if [ "$key" = -- ]; then
            echo "-- the program starts again, its computer quick --"
        elif [[ $key == --* ]]; then
            echo "$key"
        else
            echo "[$key]"
        fi
        for ((line = count; line < next; line++)); do
            # Orca echoes each key; the echo says nothing new.
            [[ ${texts[line]} =~ ^[[:alnum:]]+\ $ ]] && continue
            echo "    ${texts[line]}"
        done
    done
}

# Prints the transcript and the checks' result, and ends the run with it.
finish() {
    echo "Transcript:"
    transcript
    echo "Took $(($(date +%s) - started)) s; $(spoken_count) texts spoken; log in $work"
    if [ "$failures" -gt 0 ]; then
        echo "check-screen-reader: $failures checks failed" >&2
        exit 1
    fi
    echo "check-screen-reader: all checks passed"
    exit 0
}

started=$(date +%s)
write_settings "$slow_think"
start_session
wait_until_spoken '^About push button' 30 || fail "the window never showed with About focused"
wait_until_spoken '^Tessary v1\.4' 10 || fail "the window's first words were not spoken"
first=$(spoken | grep -E '^Tessary v1\.4' | head -n 1) || true
[[ $first == *:* ]] && fail "the window's first words hold a colon: \"$first\""
# One hint after the window's name, then quiet.
wait_until_spoken '^Press F1 for the keys\.$' 10 || fail "the start's hint was not spoken"
spoken | awk '/^Tessary v1\.4/ { named = 1 } /^Press F1/ { exit !named }' ||
    fail "the hint came before the window's name"
settle

# Tab order and the keys that read the board.
press Tab '^Exit push button'
press Tab '^New push button'
press Tab '^Options push button'
press Tab '^About push button'
press t '^Over all games, wins, top 0, bottom 0\. Stones stored, top 0, bottom 0\.$'
press p '^Bottom bins 4, 4, 4, 4, 4, 4\. Top bins 4, 4, 4, 4, 4, 4\. Stores, top 0, bottom 0\. Your move\.$'

# The cursor: onto the person's row and along it; it never goes up to the computer's.
press Up '^Bottom bin 1, 4 stones push button'
press Right '^Bottom bin 2, 4 stones push button'
press Right '^Bottom bin 3, 4 stones push button'
press space '^Bottom bin 3\. You move again\.$' 20
# The sown bin is greyed and hands the focus on: the move is told first.
wait_until_spoken 'push button' 10 "$last_from" 2>/dev/null ||
    fail "the focus handed on by the sown bin was not told"
spoken_after "$last_from" |
    awk '/^Bottom bin 3\. You move again\.$/ { told = 1 } /push button/ { exit !told }' ||
    fail "the focus handed on by the sown bin was told before the move"
hit Up
sleep 2
spoken_after "$last_from" | grep -q '^Top bin' && fail "Up took the cursor to the computer's row"
# An empty bin's digit says so.
press 3 '^Bottom bin 3 is empty\.$'
press Down '^About push button'

# Bins 4, 4, 0, 5, 5, 5: the sixth hands the computer the move, which it thinks over long.
press 6 "^Bottom bin 6\\. The computer's move\\.$" 20
keys_while_computer_moves "$last_from"

# A whole game against the quick computer.
stop_process "$program_pid"
write_settings "$quick_think"
game_from=$(spoken_count)
echo "$game_from --" >>"$keys_log"
start_program
wait_until_spoken '^About push button' 30 "$game_from" ||
    fail "the window never showed with About focused once started again"
wait_until_spoken '^Press F1 for the keys\.$' 10 "$game_from" || fail "the hint was not spoken again"
play_game
check_end "$last_from"
check_moves "$game_from"

# Yes: the computer opens the new game; the old end is not read out again.
check_nothing_stale Return "the result question" 1
focus_window
wait_until_spoken "$persons_turn" 60 "$last_from" 2>/dev/null ||
    fail "the computer did not open the new game"

# New: the person opens this one, and hears so.
tab_to New
press space "^New game\\. Your move\\.$"
check_nothing_stale p "New"

# F1: About, at the keys: the line the list is scrolled to is read after the window's name.
settle
press F1 'About dialog'
wait_until_spoken '^Keys:$' 10 "$last_from" 2>/dev/null || fail "F1 did not read the keys' line"
spoken_after "$last_from" | awk '/About dialog/ { named = 1 } /^Keys:$/ { exit !named }' ||
    fail "the keys' line came before About's name"
hit Escape
focus_window
wait_until_spoken 'push button' 10 "$last_from" 2>/dev/null || fail "About did not close on Escape"

# Options: each player's radio buttons say whose they are, and each number field its whole value.
tab_to Options
press space 'Options'
options_from=$(spoken_count)
for tab in $(seq 1 16); do
    press Tab "$focus_told"
    spoken_after "$options_from" | grep -q '^Bottom player, \(Human\|Computer\)' &&
        spoken_after "$options_from" | grep -q '^Top player, \(Human\|Computer\)' &&
        spoken_after "$options_from" | grep -q '^Randomness: text\.$' && break
done
spoken_after "$options_from" | grep -q '^Top player, \(Human\|Computer\)' ||
    fail "Options did not say the top player's radio buttons are his"
spoken_after "$options_from" | grep -q '^Bottom player, \(Human\|Computer\)' ||
    fail "Options did not say the bottom player's radio buttons are his"
# Tab into a group is told the group's box first.
for box in Top Bottom; do
    spoken_after "$options_from" | grep -A 2 "^$box Player panel\.$" |
        grep -q "^$box player, \(Human\|Computer\)" ||
        fail "Tab into the $box Player group did not say its box"
done
# A field taking the focus is told by its name and kind, then its line: the whole value, which
# Tab selects. The selection is told before the name as well, so only the line after the name
# shows how the line was read.
field_line_read() {
    local name=$1 value=$2
    spoken_after "$options_from" | grep -A 1 -x -F "$name text." | grep -Eq "^$value( selected)?\.$"
}
wait_until "field_line_read 'Show move animation  -- delay:' 120" 5 "the delay field's line" ||
    fail "the animation delay field was not read as 120"
wait_until "field_line_read 'Time Per Move:' $quick_think" 5 "the time per move field's line" ||
    fail "the time per move field was not read as $quick_think"
wait_until "field_line_read 'Randomness:' 0" 5 "the randomness field's line" ||
    fail "the randomness field was not read as 0"
spoken_after "$options_from" | grep -Eq '^12 selected|^300 selected|^selected\.$' &&
    fail "a number field's line was read without its last digit"
check_nothing_stale Return "Options"

# Take-back, forward and hint, with the person to move: a bin sown (and the computer's answers)
# is taken back and made again, and a hint names a bin of the person's row and puts the focus
# on it, so that Space sows it.
check_take_back_and_hint() {
    settle
    focus_window
    read_bins
    choose_bin
    press "$chosen" "$persons_turn" 60
    press ctrl+z '^Taken back\. Bottom bins [0-9, ]+\. .*Your move\.$'
    press ctrl+shift+z '^Played again\. Bottom bins [0-9, ]+\.'
    press ctrl+z '^Taken back\. '
    press ctrl+y '^Played again\. '
    press h '^Hint: bottom bin [1-6]\.$' 30
    # The hinted bin takes the focus: the hint is told first.
    wait_until_spoken 'push button' 10 "$last_from" 2>/dev/null ||
        fail "the focus on the hinted bin was not told"
    spoken_after "$last_from" | awk '/^Hint: / { told = 1 } /push button/ { exit !told }' ||
        fail "the focus on the hinted bin was told before the hint"
    press space "$move" 30
}
check_take_back_and_hint
# The fast game: two computers, 100 ms a move, no animation. Every move told once, in order:
# each waits until the one before can have been said, so the game takes a few minutes.
stop_process "$program_pid"
write_settings "$fast_think" 1 0
fast_from=$(spoken_count)
echo "$fast_from -- two computers, 100 ms a move, no animation --" >>"$keys_log"
start_program
if wait_until_spoken 'Game over\.' 480 "$fast_from" 2>/dev/null; then
    if told=$(replay_game "$fast_from"); then
        echo "The fast game: $told moves, each told once and in order"
    else
        fail "the fast game's moves: $told"
    fi
    wait_until_spoken 'won!|draw' 60 "$fast_from" 2>/dev/null ||
        fail "the fast game's result question was not read"
    spoken_after "$fast_from" | awk '/Game over\./ { told = 1 }
        /won!|draw/ && !/Game over/ { exit !told }' ||
        fail "the fast game's end came after the question"
else
    fail "the fast game was not told to its end"
fi
finish
