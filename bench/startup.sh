#!/usr/bin/env bash
# Start-up comparison, headless: the game from process start to its first
# drawn frame of the first scene (the town, two frames after launch) against
# EmptyFrame, which opens the same window and draws one empty frame; both
# include process exit. Also the peak memory of the launch-to-first-scene run.
#   bench/startup.sh BUILD_DIR [RUNS]
# BUILD_DIR must have been configured with -DTUMBLEWICK_BENCH=ON and built.
set -euo pipefail

build_dir="${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}"
runs="${2:-10}"
game="$build_dir/desktop/tumblewick"
empty="$build_dir/bench/EmptyFrame"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '# The town is drawn on the second frame.\nframes 2\n' >"$work/first-frame.twk"

# Median wall time in milliseconds of a command over the runs.
median_ms() {
    local times=()
    for _ in $(seq "$runs"); do
        rm -rf "$work/data"
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(((end - start) / 1000000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'
}

game_ms=$(median_ms "$game" --headless --data-dir "$work/data" --script "$work/first-frame.twk")
empty_ms=$(median_ms "$empty")
rm -rf "$work/data"
peak_kb=$(/usr/bin/time -f '%M' "$game" --headless --data-dir "$work/data" --script "$work/first-frame.twk" \
    2>&1 >/dev/null | tail -1)

echo "first frame of the first scene: ${game_ms} ms (median of $runs)"
echo "empty frame, same window:       ${empty_ms} ms (median of $runs)"
awk -v g="$game_ms" -v e="$empty_ms" 'BEGIN { printf "ratio:                          %.2f (goal: at most 2)\n", g / (e > 0 ? e : 1) }'
echo "peak memory, launch to first scene: $((peak_kb / 1024)) MB (goal: at most 200 MB)"
