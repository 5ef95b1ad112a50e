# Sourced by play.sh, test.sh and bench.sh: installs the Debian packages that are missing, and nothing else.

game_packages=(
    clang-19 cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libbullet-dev librecast-dev libenet-dev libsqlite3-dev
    libcpp-httplib-dev libssl-dev libcurl4-openssl-dev libopenal-dev
    libfreetype-dev libstb-dev fonts-dosis fonts-font-awesome
    libglm-dev libfmt-dev nlohmann-json3-dev libboost1.81-dev libcli11-dev
)
test_packages=(
    libclang-rt-19-dev clang-tidy-19 clang-format-19
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool bc sqlite3
)

# install_missing PACKAGE...
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! command -v apt-get >/dev/null; then
        echo "Mordax needs these packages, and this machine has no apt-get to install them:" >&2
        printf '  %s\n' "${missing[@]}" >&2
        exit 1
    fi
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-remove "${missing[@]}" >/dev/null
}

# build PRESET [CMAKE OPTION...]
build() {
    local preset=$1
    shift
    export CCACHE_BASEDIR="$PWD"
    cmake --preset "$preset" "$@" >/dev/null
    cmake --build --preset "$preset"
}
