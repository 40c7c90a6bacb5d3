# shellcheck shell=bash
# The backend that ./play runs on loopback. All the players on this account share it: the first starts it, and it stops
# when the last has gone, however they go.

backend_home=${TUMBLIX_SERVER_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/tumblix-server}

# settings_name_backend FILE
settings_name_backend() {
    [[ -r $1 ]] && awk '
        { gsub(/[ \t\r]/, ""); gsub(/\047/, "\"") }
        /^\[/ { inBackend = /^\[backend\]/ }
        inBackend && /^url="[^"]/ || /^backend(\.|=\{(.*,)?)url="[^"]/ { found = 1 }
        END { exit !found }
    ' "$1"
}

# wants_local_backend [GAME ARGUMENT...]
wants_local_backend() {
    local config=${XDG_CONFIG_HOME:-$HOME/.config}/tumblix
    while (($# > 0)); do
        case $1 in
        -h | --help | --version | --backend | --backend=* | --ca-file | --ca-file=*) return 1 ;;
        --home) config=${2:-}/config ;;
        --home=*) config=${1#*=}/config ;;
        esac
        shift
    done
    ! settings_name_backend "$config/settings.toml"
}

# supervise_backend PROGRAM HOME PORT: serves until no player holds players.lock. It keeps that lock while the server
# winds down, so that a player who arrives just then waits, and starts a new one.
supervise_backend() {
    "$1" --home "$2" --address 127.0.0.1 --port "$3" --stand-in-identity >>"$2/server.log" 2>&1 &
    local server=$!
    (
        flock 9
        kill "$server"
        flock "$2/server.lock" true
    ) 9>"$2/players.lock" &
    wait "$server"
    # After a crash there is nothing left to stop, and the id may soon be another's.
    kill %2
}

# launch_backend PROGRAM PORT
launch_backend() {
    rm -f "$backend_home/server.url"
    # In a session of its own, so that closing the first player's terminal spares it.
    setsid bash -c "$(declare -f supervise_backend); supervise_backend \"\$@\"" supervisor "$1" "$backend_home" "$2" \
        </dev/null &>/dev/null 7>&- 8>&- &
    local supervisor=$!
    until [[ -f $backend_home/server.url ]]; do
        kill -0 "$supervisor" 2>/dev/null || return 1
        sleep 0.05
    done
}

# start_backend PROGRAM: on the port of the run before, so that the games still running find it again at their next
# request, since the certificate stays in the home too.
start_backend() {
    local log=$backend_home/server.log port=0
    [[ $(cat "$backend_home/server.port" 2>/dev/null) =~ ^[1-9][0-9]*$ ]] && port=${BASH_REMATCH[0]}
    : >"$log"
    if ! launch_backend "$1" "$port"; then
        ((port != 0)) && grep -q 'cannot listen on' "$log" || return 1
        echo "Port $port is taken, so the backend listens on another; games that were running find it once restarted." \
            >>"$log"
        launch_backend "$1" 0 || return 1
    fi
    local url
    url=$(<"$backend_home/server.url")
    echo "${url##*:}" >"$backend_home/server.port"
}

# join_local_backend PROGRAM: keeps a backend running for as long as this process lives, also after an exec, and puts
# the game's arguments for it in backend_arguments.
join_local_backend() {
    (umask 077 && mkdir -p "$backend_home") || return 1
    {
        flock 7
        flock --shared 8
        tail --pid=$$ --sleep-interval=0.1 --follow /dev/null </dev/null &>/dev/null 7>&- &
        if flock --nonblock "$backend_home/server.lock" true; then
            start_backend "$1" || return 1
        fi
    } 7>"$backend_home/start.lock" 8>"$backend_home/players.lock"
    # shellcheck disable=SC2034
    backend_arguments=(--backend "$(<"$backend_home/server.url")" --ca-file "$backend_home/certificate.pem")
}
