#!/usr/bin/env bash
# Installs the Debian packages that building, testing, fuzzing and playing
# Tumblewick need, skipping those already installed. Safe to run repeatedly.
set -euo pipefail

packages=(
    # toolchain
    cmake make ninja-build g++ clang libclang-rt-14-dev pkg-config python3 time
    # window, input, text, sound; PNG images
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
    # OpenGL ES 2.0 through Mesa (llvmpipe when there is no GPU)
    libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    # data formats, settings store, number formatting, placeholder sounds
    libtinyxml2-dev rapidjson-dev libicu-dev libvorbis-dev libsqlite3-dev zlib1g-dev
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # the label font, and the colour emoji and icon font the art is drawn from
    fonts-dejavu-core fonts-noto-color-emoji fonts-font-awesome
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    if [ "$status" != "installed" ]; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all ${#packages[@]} packages present"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-deps: missing packages: ${missing[*]}" >&2
    echo "install-deps: not root and no sudo; install them as root and run again" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
