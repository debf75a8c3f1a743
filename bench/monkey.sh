#!/usr/bin/env bash
# The monkey's longest frame and peak memory, headless: each seed plays
# EVENTS random events from a first launch (taps, drags, swipes, keys,
# background and foreground, window sizes from phones to the largest
# tablet), ROUNDS times; then the shooting gallery entered from a wide
# window, which draws with the large art tier, once. Prints each seed's
# figures and min / median / max over every run (goal: every frame under
# 100 ms, every peak under 250 MB).
#   bench/monkey.sh BUILD_DIR [ROUNDS] [EVENTS] [SEEDS...]
# Pin it to a set of cores with taskset to measure a machine of that size.
set -euo pipefail

build_dir="${1:?usage: bench/monkey.sh BUILD_DIR [ROUNDS] [EVENTS] [SEEDS...]}"
rounds="${2:-1}"
events="${3:-2000}"
shift $(($# < 3 ? $# : 3))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
game="$(cd "$build_dir" && pwd)/desktop/tumblewick"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

: >"$work/runs"
for _ in $(seq "$rounds"); do
    for seed in "${seeds[@]}"; do
        rm -rf "$work/data"
        line=$("$game" --headless --data-dir "$work/data" --monkey "$seed" --events "$events" 2>/dev/null | tail -1)
        frame=$(sed -n 's/.*longest frame \([0-9.]*\) ms.*/\1/p' <<<"$line")
        peak=$(sed -n 's/.*peak memory \([0-9]*\) MB.*/\1/p' <<<"$line")
        echo "seed $seed: longest frame $frame ms, peak memory $peak MB"
        echo "$frame $peak" >>"$work/runs"
    done
done

# min / median / max of one column (1 longest frame, 2 peak memory).
summary() {
    cut -d' ' -f"$1" "$work/runs" | sort -g |
        awk '{ a[NR] = $1 } END { printf "min %s  median %s  max %s", a[1], a[int((NR + 1) / 2)], a[NR] }'
}
echo "longest frame (ms): $(summary 1)"
echo "peak memory (MB):   $(summary 2)"

rm -rf "$work/data"
(cd "$work" && /usr/bin/time -f '%M' "$game" --headless --data-dir "$work/data" --size 1024x768 --seed 1 \
    --script "$source_dir/tests/scenarios/gallery_wide.twk" 2>"$work/time" >/dev/null)
echo "gallery from a 1024 x 768 window (large tier), peak memory: $(($(tail -1 "$work/time") / 1024)) MB"
