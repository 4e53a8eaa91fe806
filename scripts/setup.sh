# Shared by ./run, ./test and .ci/run, which source it from the project's root.

# install_packages LIST...: installs those packages of the lists that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see that the equivalents of $* are installed." >&2
        return
    fi
    local wanted installed missing
    wanted=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$@" | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
    elif command -v sudo >/dev/null; then
        echo "Installing through sudo, which may ask for your password: ${missing[*]}"
        as_root=(sudo)
    else
        echo "There is no sudo here, so please install these as root: ${missing[*]}" >&2
        exit 1
    fi
    "${as_root[@]}" apt-get update -q || echo "The package lists could not be updated; trying with the old ones." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than the memory can carry. CMAKE_BUILD_PARALLEL_LEVEL overrides it.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET FOLDER TARGET
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1"
    cmake --build "$2" --parallel "$(job_count)" --target "$3"
}

# run_tests FOLDER [ctest options...]: with no display and no sound device.
run_tests() {
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        ctest --test-dir "$1" --parallel "$(job_count)" --output-on-failure --no-tests=error "${@:2}"
}
