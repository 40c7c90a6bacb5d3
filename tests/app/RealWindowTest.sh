#!/usr/bin/env bash
# Plays the real game in a window, as a new player would, against a real server on loopback: it agrees to the terms,
# registers, reaches level 1, and closes without a fault. Exits 77, which counts as skipped, when no virtual display
# can start.
# Usage: RealWindowTest.sh GAME_PROGRAM SERVER_PROGRAM OUTPUT_DIR
set -euo pipefail
game_program=$1
server_program=$2
output=$3
skipped=77
scratch=$(mktemp -d)
started=()

stop_all() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop_all EXIT

fail() {
    echo "Failed: $*" >&2
    for log in "$scratch"/*.log; do
        echo "--- $(basename "$log")" >&2
        tail -n 30 "$log" >&2
    done
    exit 1
}

# until_true SECONDS WHAT COMMAND...: retries the command every tenth of a second.
until_true() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what, within the time allowed"
        sleep 0.1
    done
}

is_alive() { kill -0 "$1" 2>/dev/null; }
has_text() { [[ -s $1 ]]; }

mkdir -p "$output"
rm -f "$output"/*.png

# Xvfb picks a free display and writes its number when it is ready.
if ! command -v Xvfb >/dev/null; then
    echo "Skipped: Xvfb is not installed" >&2
    exit "$skipped"
fi
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$scratch/display" &>"$scratch/xvfb.log" &
started+=($!)
xvfb=$!
deadline=$((SECONDS + 30))
until has_text "$scratch/display"; do
    if ! is_alive "$xvfb" || ((SECONDS >= deadline)); then
        echo "Skipped: Xvfb did not start" >&2
        cat "$scratch/xvfb.log" >&2
        exit "$skipped"
    fi
    sleep 0.1
done
DISPLAY=:$(<"$scratch/display")
export DISPLAY
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# Nothing to hear, and nothing for the speakers of whoever runs this.
export SDL_AUDIODRIVER=dummy
# For a build with the leak checker.
LSAN_OPTIONS="suppressions=$(dirname "$(readlink -f "$0")")/SystemLeaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

mkdir -m 700 "$scratch/server"
"$server_program" --home "$scratch/server" --address 127.0.0.1 --port 0 --stand-in-identity &>"$scratch/server.log" &
started+=($!)
server=$!
until_true 60 "the server wrote its address" has_text "$scratch/server/server.url"

"$game_program" --home "$scratch/player" --size 540x960 --backend "$(<"$scratch/server/server.url")" \
    --ca-file "$scratch/server/certificate.pem" &>"$scratch/game.log" &
started+=($!)
game=$!

find_window() {
    is_alive "$game" || fail "the game ended before it opened a window"
    window=$(xdotool search --onlyvisible --pid "$game" --name '^Tumblix Crush$' 2>/dev/null | head -n 1)
}
until_true 60 "the game opened its window" find_window

eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"

# tap X% Y%: a left click at that point of the window.
tap() {
    xdotool mousemove --window "$window" $((WIDTH * $1 / 100)) $((HEIGHT * $2 / 100)) mousedown 1 sleep 0.1 mouseup 1
}
registered() { grep -q 'POST /register 200 SUCCESS' "$scratch/server.log"; }
agree_to_terms() {
    is_alive "$game" || fail "the game ended before it registered"
    tap 50 89 # "I AGREE"
    sleep 1
    registered
}
# The terms come after the loading screen, so the tap is repeated until they are there.
until_true 120 "the player agreed to the terms and registered" agree_to_terms

# The first level starts by itself, with its tutorial; the screenshot shows how far it went.
level_started() { grep -q '"event":"level_start","parameters":{"level_name":"1"}' "$scratch/player/data/services.jsonl"; }
until_true 60 "level 1 started" level_started
sleep 3
import -window "$window" "$output/level-1.png"
is_alive "$game" || fail "the game ended in level 1"
colours=$(convert "$output/level-1.png" -scale 54x96 -unique-colors -format '%w' info:)
((colours > 100)) || fail "the window shows almost nothing ($colours colours): see $output/level-1.png"

# A window manager's close comes to the game as a request to quit, as SIGTERM does.
kill -TERM "$game"
status=0
wait "$game" || status=$?
((status == 0)) || fail "the game exited with $status when asked to close"
grep -q '^i 34:PROD_APP_TERMS_OF_USE_ACCEPTED_KEY 1:1$' "$scratch/player/data/preferences" ||
    fail "the saved game does not hold that the terms were accepted"

kill -TERM "$server"
status=0
wait "$server" || status=$?
((status == 0)) || fail "the server exited with $status on SIGTERM"
echo "The game played level 1 against the server and closed cleanly: see $output/level-1.png"
