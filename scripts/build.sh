#!/usr/bin/env bash
# Configures and builds Tumblewick in one build directory.
#   scripts/build.sh BUILD_DIR [extra CMake options...]
# Uses Ninja when it is installed (and the directory was not configured with
# another generator), all cores, and the RelWithDebInfo configuration unless
# the options say otherwise. BUILD_TARGETS="a b" builds only those targets.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"
shift

generator=()
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    if command -v ninja >/dev/null 2>&1; then
        generator=(-G Ninja)
    else
        generator=(-G "Unix Makefiles")
    fi
fi

cmake -S "$root" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
targets=()
for target in ${BUILD_TARGETS:-}; do
    targets+=(--target "$target")
done
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
