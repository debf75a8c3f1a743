#!/usr/bin/env python3
"""Runs scripts/play.sh as a player without a display would, over an existing
build, and checks what it leaves behind and what it prints.

  play_headless.py --source DIR --build DIR --workdir DIR

The script is run from an empty work directory with no display and a data
directory of its own. It must write its screenshot into the build directory
(where the README says; git ignores it), nothing into the directory it was run
from, and after its "no display" line print nothing but its own lines: no
library chatter from the game.
"""

import argparse
import os
import shutil
import subprocess
import sys

from scenario import check_varied_png, fail


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--workdir", required=True)
    options = parser.parse_args()

    shutil.rmtree(options.workdir, ignore_errors=True)
    run_dir = os.path.join(options.workdir, "run")
    os.makedirs(run_dir)
    screenshot = os.path.join(options.build, "tumblewick-screenshot.png")
    if os.path.exists(screenshot):
        os.remove(screenshot)

    env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["BUILD_DIR"] = options.build
    env["XDG_DATA_HOME"] = os.path.join(options.workdir, "data")
    # One stream for both, in the order a terminal shows them.
    result = subprocess.run([os.path.join(options.source, "scripts", "play.sh")], cwd=run_dir, env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=600)
    sys.stdout.write(result.stdout)
    if result.returncode != 0:
        fail(f"play.sh exit code {result.returncode}")

    check_varied_png(screenshot)
    left = os.listdir(run_dir)
    if left:
        fail(f"play.sh left {left} in the directory it was run from")

    # From the "no display" line on, the log holds the script's own lines
    # only.
    lines = result.stdout.splitlines()
    started = [i for i, line in enumerate(lines) if line.startswith("play: no display")]
    if not started:
        fail("no 'play: no display' line")
    noise = [line for line in lines[started[0]:] if not line.startswith("play: ")]
    if noise:
        fail("lines beside the script's own: " + " | ".join(noise[:5]))
    if f"play: screenshot written to {screenshot}" not in lines:
        fail(f"no line naming {screenshot}")
    print("PASS")


if __name__ == "__main__":
    main()
