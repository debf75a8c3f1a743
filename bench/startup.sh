#!/usr/bin/env bash
# Start-up comparison, headless: the game from process start to its first
# drawn frame of the first scene (the town, two frames after launch, both
# drawn: a script otherwise draws only one frame in N) against
# EmptyFrame, which opens the same window and draws one empty frame; both
# include process exit. The two run in turn, game then empty, so that a
# change in the machine's speed falls on both; each pair gives one ratio.
# Prints min / median / max of each time and of the ratio, and the peak
# memory of the launch-to-first-scene run.
#   bench/startup.sh BUILD_DIR [PAIRS]
# BUILD_DIR must have been configured with -DTUMBLEWICK_BENCH=ON and built.
# Pin it to a set of cores with taskset to compare machines of that size.
set -euo pipefail

build_dir="${1:?usage: bench/startup.sh BUILD_DIR [PAIRS]}"
pairs="${2:-15}"
game="$build_dir/desktop/tumblewick"
empty="$build_dir/bench/EmptyFrame"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '# The town is drawn on the second frame.\nframes 2\n' >"$work/first-frame.twk"

# Wall time of one run in microseconds; every game run starts from a first
# launch (an empty data directory).
run_us() {
    rm -rf "$work/data"
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

# One warm-up pair fills the file cache for both.
run_us "$game" --headless --draw-every 1 --data-dir "$work/data" --script "$work/first-frame.twk" >/dev/null
run_us "$empty" >/dev/null
: >"$work/pairs"
for _ in $(seq "$pairs"); do
    g=$(run_us "$game" --headless --draw-every 1 --data-dir "$work/data" --script "$work/first-frame.twk")
    e=$(run_us "$empty")
    echo "$g $e" >>"$work/pairs"
done
rm -rf "$work/data"
peak_kb=$(/usr/bin/time -f '%M' "$game" --headless --draw-every 1 --data-dir "$work/data" --script "$work/first-frame.twk" \
    2>&1 >/dev/null | tail -1)

# min / median / max of one column (1 game, 2 empty, 3 ratio).
summary() {
    awk '{ print $1 / 1000, $2 / 1000, $1 / ($2 > 0 ? $2 : 1) }' "$work/pairs" | cut -d' ' -f"$1" | sort -g |
        awk '{ a[NR] = $1 } END { printf "min %.2f  median %.2f  max %.2f", a[1], a[int((NR + 1) / 2)], a[NR] }'
}

echo "pairs: $pairs, cores: $(nproc)"
echo "first frame of the first scene (ms): $(summary 1)"
echo "empty frame, same window (ms):       $(summary 2)"
echo "ratio game / empty, pair by pair:    $(summary 3) (goal: median at most 2)"
echo "peak memory, launch to first scene: $((peak_kb / 1024)) MB"
