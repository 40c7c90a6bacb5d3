#!/usr/bin/env bash
# Usage: LocalBackendTest.sh SERVER_PROGRAM
set -euo pipefail
program=$1
script=$(dirname "$0")/../../scripts/local-backend.sh
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$scratch"' EXIT
export TUMBLIX_SERVER_HOME=$scratch/server
# shellcheck source=scripts/local-backend.sh
source "$script"

expect() {
    "${@:2}" || { echo "Expected that $1" >&2 && exit 1; }
}
not() { ! "$@"; }
is_running() { ! flock --nonblock "$backend_home/server.lock" true; }

# start_player NAME: joins as ./play does, with a sleep for a game.
start_player() {
    mkfifo "$scratch/$1"
    bash -c 'source "$1"; join_local_backend "$2" && echo "${backend_arguments[1]}"; exec sleep 600 >&-' \
        player "$script" "$program" >"$scratch/$1" &
}

mkdir -p "$scratch/config"
printf '[backend]\nurl = ""\n# url = "https://a"\n[other]\nurl = "https://b"\n' >"$scratch/config/settings.toml"
expect "empty settings want a backend" wants_local_backend --home "$scratch"
expect "--backend is left alone" not wants_local_backend --home "$scratch" --backend https://a
printf "[backend]\nurl = 'https://a'\n" >"$scratch/config/settings.toml"
expect "settings that name one are left alone" not wants_local_backend --home="$scratch"

start_player first && first=$!
start_player second && second=$!
first_url=$(<"$scratch/first")
second_url=$(<"$scratch/second")
expect "a backend started" test -n "$first_url"
expect "both players share it" test "$first_url" = "$second_url"

kill -KILL "$first" && { wait "$first" || true; }
sleep 0.5
expect "it outlives the first player" is_running
kill "$second" && { wait "$second" || true; }
expect "it stops after the last" flock --wait 60 "$backend_home/server.lock" true

# Games that were running keep the old address, so the next backend takes it again; another only when it is taken.
start_player fourth && fourth=$!
expect "it is started again where it was" test "$(<"$scratch/fourth")" = "$first_url"
kill "$fourth" && { wait "$fourth" || true; }
expect "it stops again" flock --wait 60 "$backend_home/server.lock" true
mkdir -m 700 "$scratch/other"
"$program" --home "$scratch/other" --address 127.0.0.1 --port "${first_url##*:}" &>/dev/null &
until [[ -f $scratch/other/server.url ]]; do
    kill -0 $! || exit 1
    sleep 0.05
done
start_player fifth && fifth=$!
fifth_url=$(<"$scratch/fifth")
expect "it takes another port when its own is taken" test -n "$fifth_url" -a "$fifth_url" != "$first_url"
expect "the log says so" grep -q "Port ${first_url##*:} is taken" "$backend_home/server.log"
kill "$fifth" && { wait "$fifth" || true; }
expect "that one stops too" flock --wait 60 "$backend_home/server.lock" true

echo "network.port = -1" >"$backend_home/server.toml"
start_player third
expect "a backend that cannot start is given up" test -z "$(<"$scratch/third")"
