# shellcheck shell=bash
# What ./play, ./check and scripts/fuzz share. It leaves the working directory alone, so their arguments stay valid.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

step() {
    if [[ -t 1 ]]; then
        printf '\033[1m==> %s\033[0m\n' "$*"
    else
        printf '==> %s\n' "$*"
    fi
}

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

# listed_packages COMMAND: the packages that every command needs, and those of its own section.
listed_packages() {
    awk -v wanted="[$1]" '
        /^\[/ { section = $1; next }
        /^[a-z0-9]/ && (section == "" || section == wanted) && !seen[$1]++ { print $1 }
    ' "$root/scripts/packages.txt"
}

# install_packages COMMAND: installs those of listed_packages that are missing.
install_packages() {
    local packages installed missing=() package as_root=()
    mapfile -t packages < <(listed_packages "$@")

    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. The build needs its equivalents of these Debian packages:"
        echo "${packages[*]}" | fold -sw 100
        command -v cmake >/dev/null || fail "Install them, then run $0 again."
        return
    fi

    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    step "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    # One broken source should not keep packages from the others.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "The packages could not be installed. Install them yourself, then run $0 again."
}

# One job for each core, as far as memory allows: a compiler can take a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# configure PRESET [CMAKE OPTION...]
configure() {
    cmake -S "$root" --log-level=WARNING --preset "$@" >/dev/null || fail "Configuring failed: see above."
}

# build FOLDER [TARGET...]: builds in build/FOLDER, after any other build there has finished.
build() {
    local folder=$root/build/$1
    shift
    flock --close "$folder/.lock" cmake --build "$folder" --parallel "$(job_count)" --target "${@:-all}" ||
        fail "The build failed: see above."
}

# The fuzzers' names: NameFuzzer.cpp in tests/fuzz is the fuzzer Name.
fuzzer_names() {
    basename -s Fuzzer.cpp "$root"/tests/fuzz/*Fuzzer.cpp
}

# fuzz NAME SECONDS: runs a fuzzer of the fuzz preset's build on the committed corpus and on what its earlier runs
# learnt, and fails at the first crash. Both, and any input that crashes, are kept in build/fuzz/findings/NAME.
fuzz() {
    local findings=$root/build/fuzz/findings/$1
    mkdir -p "$findings/corpus"
    "$root/build/fuzz/bin/${1}Fuzzer" -max_total_time="$2" -timeout=10 -artifact_prefix="$findings/" \
        "$findings/corpus" "$root/tests/fuzz/corpus/$1"
}

# fuzz_each SECONDS: builds every fuzzer and runs them side by side, each for that long.
fuzz_each() {
    local names pids=() failed=() i
    mapfile -t names < <(fuzzer_names)
    build fuzz "${names[@]/%/Fuzzer}"
    step "Fuzzing ${names[*]} for $1 s"
    for i in "${!names[@]}"; do
        fuzz "${names[i]}" "$1" >"$root/build/fuzz/${names[i]}.log" 2>&1 &
        pids[i]=$!
    done
    for i in "${!names[@]}"; do
        if ! wait "${pids[i]}"; then
            tail -n 40 "$root/build/fuzz/${names[i]}.log"
            failed+=("${names[i]}")
        fi
    done
    ((${#failed[@]} == 0)) || fail "Fuzzing crashed ${failed[*]}: the inputs are in build/fuzz/findings."
}
