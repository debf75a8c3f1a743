#!/usr/bin/env bash
# Installs the packages when missing, builds the game and its placeholder
# assets, and starts it in a window. Without a display it runs headless for a
# few seconds and writes what it showed to tumblewick-screenshot.png in the
# build directory, outside what git tracks.
# Extra arguments go to the game (see README.md for the flags).
# BUILD_DIR=DIR builds and runs in DIR instead of build/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh"
# Only the game and its asset pack: the tests are for scripts/test.sh.
BUILD_TARGETS="tumblewick assets" "$root/scripts/build.sh" "$build_dir"
game="$build_dir/desktop/tumblewick"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$game" "$@"
fi

screenshot="$build_dir/tumblewick-screenshot.png"
script="$(mktemp --suffix=.twk)"
trap 'rm -f "$script"' EXIT
cat >"$script" <<SCRIPT
# Let the splash hand over to the town and its animations settle.
wait 3
screenshot $screenshot
SCRIPT
echo "play: no display; running headless and writing $screenshot"
"$game" --headless --script "$script" "$@"
echo "play: screenshot written to $screenshot"
