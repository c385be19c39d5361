#!/usr/bin/env bash
# Starts the real game in a virtual X display, on a save folder of its own, clicks the title's start button with the
# X pointer and waits for the run's scene. Fails when the game dies, logs an error, never reaches a run or does not
# quit cleanly when asked. Leaves no process behind.
# With --close, another program destroys the game's window at the title instead, which must end the game as cleanly.
#   scripts/window-check.sh [--close] path/to/torv [screenshot.png]
set -euo pipefail

close=false
if [[ ${1:-} == --close ]]; then
    close=true
    shift
fi
game=$(realpath "$1")
shot=${2:-}
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "window check: $tool is missing (see packages.txt)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "window check: $*" >&2
    if [[ -s $work/game.log ]]; then
        echo "--- the game's output:" >&2
        tail -n 60 "$work/game.log" >&2
    fi
    exit 1
}

# Under the sanitizers everything takes several times as long.
wait_for() {
    local what=$1 seconds=$2
    for ((tick = 0; tick < seconds * 10; ++tick)); do
        if [[ -n $game_pid ]] && ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid" && status=0 || status=$?
            game_pid=
            fail "the game ended, with status $status, while waiting for $what"
        fi
        if grep -qE '\[error\]|ERROR: |runtime error:' "$work/game.log" 2>/dev/null; then
            fail "the game logged an error while waiting for $what"
        fi
        check && return 0
        sleep 0.1
    done
    fail "no $what after $seconds s"
}

# The display's number comes on the descriptor once it takes clients.
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
check() { [[ -s $work/display ]]; }
wait_for "virtual display" 20
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
game_pid=$!

check() { grep -q 'Built the scene "Title_Mobile"' "$work/game.log"; }
wait_for "title" 90
window=
check() { window=$(xdotool search --onlyvisible --name '^Torv$' 2>/dev/null | head -n 1) && [[ -n $window ]]; }
wait_for "window" 20
eval "$(xdotool getwindowgeometry --shell "$window")"
((X >= 0 && Y >= 0 && X + WIDTH <= 1600 && Y + HEIGHT <= 900)) ||
    fail "the window, ${WIDTH}x$HEIGHT at ($X, $Y), does not fit the screen of 1600x900"

end_game() {
    for ((tick = 0; tick < 300; ++tick)); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit within 30 s of being $1"
    wait "$game_pid" && status=0 || status=$?
    game_pid=
    ((status == 0)) || fail "the game quit with status $status once $1"
    grep -qE '\[error\]|ERROR: |runtime error:' "$work/game.log" && fail "the game logged an error"
    return 0
}

if $close; then
    sleep 2
    xdotool windowclose "$window"
    end_game "its window was destroyed"
    echo "window check: the title opened, and the game quit cleanly once another program destroyed its window"
    exit 0
fi

# The start button stands at (960, 680) of the 1920 x 1080 canvas, counted from the top left, letterboxed into the
# window. On a first play it goes straight into the tutorial's run.
read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 1920 < h / 1080 ? w / 1920 : h / 1080
    printf "%d %d\n", (w - 1920 * s) / 2 + 960 * s, (h - 1080 * s) / 2 + 680 * s }')
check() { grep -q 'Built the scene "InGame_Mobile"' "$work/game.log"; }
# The title may still be fading in: click again while nothing has come of it.
for attempt in 1 2 3 4 5; do
    sleep 2
    check && break
    xdotool mousemove --window "$window" "$x" "$y" sleep 0.2 click 1
done
wait_for "run after clicking the start button at ($x, $y) of a ${WIDTH}x$HEIGHT window" 60

# A few seconds in the run, with a click on the board, then a shot of it.
sleep 3
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) sleep 0.2 click 1
check() { true; }
sleep 2
wait_for "run to go on" 1
if [[ -n $shot ]] && command -v import >/dev/null; then
    import -display "$DISPLAY" -window root "$shot" || fail "cannot take a shot"
fi

# Asked to end, the game closes its window and quits with success; the sanitizers' leak report counts as failure.
kill -TERM "$game_pid"
end_game "asked"
echo "window check: the title opened, the start button led into a run, and the game quit cleanly"
