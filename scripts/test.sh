#!/usr/bin/env bash
# Installs the packages when missing, builds Tumblewick (RelWithDebInfo) and
# runs every test. The build directory is build/ unless BUILD_DIR says
# otherwise.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
