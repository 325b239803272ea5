# Shared by ./play and ./test: installs what is missing on Debian 12, and builds.

PLAY_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    rapidjson-dev libtinyxml2-dev libglm-dev libtinygltf-dev libfmt-dev zlib1g-dev default-jdk-headless
    fluidsynth musescore-general-soundfont-small lame
    libgtest-dev libgmock-dev libbenchmark-dev
)
TEST_PACKAGES=(clang-format)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    # A Node.js from elsewhere serves as well, and Debian's would clash with it.
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $ROOT/build/$preset/build.ninja ]] || cmake -S "$ROOT" --preset "$preset"
    cmake --build "$ROOT/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
