#!/usr/bin/env python3
"""Runs the game binary headless under one hostile condition and checks that
it fails clearly or carries on, and that the player's progress survives:
every case starts from a store with progress in every game
(scripts/prepare-store.py) and ends by launching the game normally on the
same data directory and reading that progress back.

  robustness.py --binary B --workdir W --prepare-store P --fault-library L CASE

CASE is one of the functions named in CASES below.
"""

import argparse
import base64
import glob
import json
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

# What scripts/prepare-store.py stores: a best score and the first
# achievement of every game.
PROGRESS = {
    "shooting_gallery": ("sg01", 1000),
    "coin_shooter": ("cs01", 1001),
    "hoofwhirl": ("hh01", 1002),
    "steerstorm": ("las01", 1003),
    "bootjive": ("danc01", 1004),
}

# A run long enough to be stopped by the test rather than end by itself.
LONG_WAIT = "wait 3600\n"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


class Game:
    def __init__(self, options):
        self.binary = options.binary
        self.workdir = options.workdir
        self.fault_library = options.fault_library
        self.data = os.path.join(self.workdir, "data")
        shutil.rmtree(self.workdir, ignore_errors=True)
        os.makedirs(self.workdir)
        subprocess.run([sys.executable, options.prepare_store, self.data], check=True)

    def path(self, name):
        return os.path.join(self.workdir, name)

    def script(self, name, text):
        path = self.path(name)
        with open(path, "w") as file:
            file.write(text)
        return path

    def environment(self, fault=None, fault_directory=None):
        env = dict(os.environ)
        if fault:
            env["LD_PRELOAD"] = self.fault_library
            env["FAULT_INJECT_MODE"] = fault
            env["FAULT_INJECT_DIR"] = fault_directory or self.data
            # The sanitizer runtime need not come first to be preloaded after.
            env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        return env

    def command(self, script=None, args=(), data=None):
        command = [self.binary, "--headless", "--data-dir", data or self.data]
        if script:
            command += ["--script", script]
        return command + list(args)

    def run(self, script=None, args=(), fault=None, data=None):
        """Runs to the end; answers (exit code, stderr)."""
        done = subprocess.run(self.command(script, args, data), cwd=self.workdir, env=self.environment(fault),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        return done.returncode, done.stderr

    def start(self, script, fault=None):
        return subprocess.Popen(self.command(script), cwd=self.workdir, env=self.environment(fault),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def wait_for_file(self, process, name):
        """Waits until a running game has written name (bounded by the test's timeout)."""
        while not os.path.exists(self.path(name)):
            if process.poll() is not None:
                fail(f"the game ended with {process.returncode} before writing {name}: {process.stderr.read()}")
            time.sleep(0.02)

    def dump(self, name):
        with open(self.path(name)) as file:
            return json.load(file)

    def check_progress(self):
        """Launches the game normally and reads the prepared progress back."""
        script = self.script("progress.twk", "frames 2\nexpect scene LevelsMenuScene\ndump progress.json\n")
        code, stderr = self.run(script)
        expect_exit("the launch after", code, 0, stderr)
        return check_progress_in(self.dump("progress.json"), "the launch after")


def game_state(dump, source):
    try:
        return json.loads(base64.b64decode(dump["settings"]["game_state"], validate=True))
    except (KeyError, ValueError) as error:
        fail(f"{source}: the stored game state does not read: {error}")


def check_progress_in(dump, source):
    state = game_state(dump, source)
    for level, (achievement, score) in PROGRESS.items():
        data = state.get(level, {})
        if data.get("scores", [{}])[0].get("score") != score or data.get("achievements", {}).get(achievement) != 100:
            fail(f"{source}: the progress in {level} is lost: {json.dumps(data)}")
    return state


def expect_exit(what, code, expected, stderr):
    if code != expected:
        fail(f"{what} exited with {code}, expected {expected}; stderr:\n{stderr}")


def expect_stderr(what, stderr, pattern, count=None):
    found = re.findall(pattern, stderr)
    if not found or (count is not None and len(found) != count):
        fail(f"{what}: stderr has {len(found)} lines matching '{pattern}', expected {count or 'some'}:\n{stderr}")


def expect_store_in_place(game):
    moved = glob.glob(os.path.join(game.data, "settings.db.damaged*"))
    if moved or not os.path.exists(os.path.join(game.data, "settings.db")):
        fail(f"settings.db was moved aside: {moved}")


# The store's file cannot take writes: the game runs on what it read, says
# once why progress cannot be saved, keeps its changes in memory and leaves
# the file where it is.
def unwritable_store(game, fault, reason):
    script = game.script("play.twk", "frames 1\nwait 2\nbackground\nforeground\ndump during.json\n")
    code, stderr = game.run(script, fault=fault)
    expect_exit("the run on an unwritable store", code, 0, stderr)
    expect_stderr("the run on an unwritable store", stderr,
                  r"progress cannot be saved to \S*settings\.db \([^)]*" + reason, count=1)
    during = game.dump("during.json")
    check_progress_in(during, "the run on an unwritable store")
    if game_state(during, "the run").get("stats", {}).get("time_played") != 2:
        fail("the run on an unwritable store did not keep its play time in memory")
    expect_store_in_place(game)
    game.check_progress()


def read_only_store(game):
    unwritable_store(game, "readonly", "read-only")


def full_disk(game):
    unwritable_store(game, "full", "")


# Another process holds the store's write lock: saves neither wait nor
# block the frame; the game carries on, and stores its changes once the lock
# is free (here at SIGTERM, which also ends the long wait at once).
def locked_store(game):
    holder = sqlite3.connect(os.path.join(game.data, "settings.db"), isolation_level=None)
    holder.execute("BEGIN IMMEDIATE")
    holder.execute("INSERT INTO settings(key, value) VALUES('held', 'by another process')")
    process = game.start(game.script("play.twk", "frames 1\nwait 2\nbackground\nforeground\ndump locked.json\n"
                                     + LONG_WAIT))
    game.wait_for_file(process, "locked.json")
    holder.execute("COMMIT")
    holder.close()
    process.send_signal(signal.SIGTERM)
    _, stderr = process.communicate()
    expect_exit("the run on a locked store", process.returncode, 128 + signal.SIGTERM, stderr)
    expect_stderr("the run on a locked store", stderr,
                  r"progress cannot be saved to \S*settings\.db \(database is locked\)", count=1)
    expect_stderr("the run on a locked store", stderr, r"progress is saved to \S*settings\.db again")
    expect_stderr("the run on a locked store", stderr, r"stopped by SIGTERM")
    if game.check_progress().get("stats", {}).get("time_played", 0) < 2:
        fail("the play time of the run on a locked store was not saved")


# A second copy on the same data directory refuses to start, naming it; the
# first, stopped by SIGINT in the middle of a long wait, saves and ends, and
# one killed outright does not keep the directory from the next.
def second_copy(game):
    first = game.start(game.script("first.twk", "frames 1\nwait 5\ndump started.json\n" + LONG_WAIT))
    game.wait_for_file(first, "started.json")
    code, stderr = game.run(game.script("second.twk", "frames 1\n"))
    expect_exit("the second copy", code, 1, stderr)
    expect_stderr("the second copy", stderr,
                  "another copy of the game is running on the data directory '" + re.escape(game.data) + "'")
    first.send_signal(signal.SIGINT)
    _, stderr = first.communicate()
    expect_exit("the first copy", first.returncode, 128 + signal.SIGINT, stderr)
    expect_stderr("the first copy", stderr, r"stopped by SIGINT")
    # A copy killed outright leaves the directory free: the system releases its lock.
    os.remove(game.path("started.json"))
    killed = game.start(game.path("first.twk"))
    game.wait_for_file(killed, "started.json")
    killed.kill()
    killed.communicate()
    played = game.check_progress().get("stats", {}).get("time_played", 0)
    if played < 5:
        fail(f"the first copy's play time was not saved when SIGINT stopped it: {played} s")


# Paths from outside that cannot be used are refused with a message and
# exit code 1, never an abort. Looking below "denied" fails as it does in a
# folder the player may not read.
def bad_paths(game):
    too_long = os.path.join(game.workdir, "x" * 300)
    a_file = game.script("a_file", "")
    denied = game.path("denied")
    cases = [
        ("a data directory with a name too long", ["--data-dir", too_long], r"cannot use the data directory"),
        ("a data directory that may not be looked at", ["--data-dir", os.path.join(denied, "data")],
         r"cannot use the data directory .*Permission denied"),
        ("an asset path that may not be looked at", ["--assets", os.path.join(denied, "pack")],
         r"no asset pack at .*Permission denied"),
        ("a data directory that is a file", ["--data-dir", a_file], r"cannot use the data directory"),
        ("an asset path with a name too long", ["--assets", too_long], r"no asset pack at .*File name too long"),
        ("an asset path below a file", ["--assets", a_file + "/pack"], r"no asset pack at .*Not a directory"),
    ]
    script = game.script("frame.twk", "frames 1\n")
    for what, args, pattern in cases:
        command = [game.binary, "--headless", "--script", script] + args
        if "--data-dir" not in args:
            command += ["--data-dir", game.data]
        done = subprocess.run(command, cwd=game.workdir, env=game.environment("noaccess", denied),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        expect_exit(what, done.returncode, 1, done.stderr)
        expect_stderr(what, done.stderr, pattern)
    game.check_progress()


def script_directory(game):
    code, stderr = game.run(game.workdir)
    expect_exit("a script that is a directory", code, 2, stderr)
    expect_stderr("a script that is a directory", stderr, r"the script \S+ is a directory")
    game.check_progress()


# A pack without its essentials is refused, naming what it lacks; a pack
# without the chosen language's texts shows English and says so once.
def bad_pack(game, pack):
    def partial_pack(name, leave_out):
        path = game.path(name)
        os.makedirs(path)
        for entry in os.listdir(pack):
            if entry not in leave_out:
                os.symlink(os.path.join(pack, entry), os.path.join(path, entry))
        return path

    empty = game.path("empty_pack")
    os.makedirs(empty)
    no_hd = partial_pack("no_hd_pack", {"HD"})
    cases = [
        ("an empty pack", empty, "HDR/, HD/, SD/, fonts/uni05_54.ttf, strings/en.json"),
        ("a pack without one tier", no_hd, "HD/"),
    ]
    script = game.script("frame.twk", "frames 1\n")
    for what, path, missing in cases:
        code, stderr = game.run(script, ["--assets", path])
        expect_exit(what, code, 1, stderr)
        expect_stderr(what, stderr, r"the asset pack at '[^']*' cannot show the game; it lacks " + re.escape(missing)
                      + "\n")

    strings = game.path("english_only_strings")
    os.makedirs(strings)
    shutil.copy(os.path.join(pack, "strings", "en.json"), strings)
    english_only = partial_pack("english_only_pack", {"strings"})
    os.symlink(strings, os.path.join(english_only, "strings"))
    town = game.script("town.twk", "frames 2\nwait 1\ndump town.json\n")
    code, stderr = game.run(town, ["--assets", english_only, "--lang", "de"])
    expect_exit("a pack without German texts", code, 0, stderr)
    expect_stderr("a pack without German texts", stderr, r"no texts for language 'de'; using English", count=1)
    texts = json.dumps(game.dump("town.json")["tree"])
    if '"text": "Shooting Gallery"' not in texts:
        fail("a pack without German texts does not show the English ones")
    game.check_progress()


# Unreadable stored states are each kept, newest last with their time, and a
# wrongly typed part of a readable state is kept before it is replaced.
def unreadable_state(game):
    settings = os.path.join(game.data, "settings.db")

    def store(key, value):
        with sqlite3.connect(settings) as db:
            db.execute("INSERT INTO settings(key, value) VALUES(?, ?) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value", (key, value))
        db.close()

    with sqlite3.connect(settings) as db:
        progress = db.execute("SELECT value FROM settings WHERE key = 'game_state'").fetchone()[0]
    db.close()
    damaged = [progress[:-5], "not a stored state at all"]
    script = game.script("launch.twk", "frames 2\ndump launch.json\n")
    store("game_state_unreadable", "kept by an earlier version")
    for text in damaged:
        store("game_state", text)
        code, stderr = game.run(script)
        expect_exit("a launch on an unreadable state", code, 0, stderr)
    kept = json.loads(game.dump("launch.json")["settings"]["game_state_unreadable"])
    if [copy["text"] for copy in kept] != ["kept by an earlier version"] + damaged:
        fail(f"the unreadable states kept are {json.dumps(kept)}")
    if kept[0]["time"] != 0 or not all(copy["time"] > 0 for copy in kept[1:]):
        fail(f"the unreadable states kept lack their times: {json.dumps(kept)}")

    # A readable state keeps its progress when one part has the wrong type.
    state = json.loads(base64.b64decode(progress))
    state["shooting_gallery"]["scores"].append({"score": "990"})
    store("game_state", base64.b64encode(json.dumps(state).encode()).decode())
    code, stderr = game.run(script)
    expect_exit("a launch on a wrongly typed part", code, 0, stderr)
    parts = json.loads(game.dump("launch.json")["settings"].get("game_state_replaced_parts", "[]"))
    expected = [('shooting_gallery.scores[1] is not a score with an integer "score"', '{\n    "score": "990"\n}')]
    if [(part["reason"], part["text"]) for part in parts] != expected:
        fail(f"the replaced parts kept are {json.dumps(parts)}")
    game.check_progress()


CASES = {
    "read_only_store": read_only_store,
    "full_disk": full_disk,
    "locked_store": locked_store,
    "second_copy": second_copy,
    "bad_paths": bad_paths,
    "script_directory": script_directory,
    "bad_pack": bad_pack,
    "unreadable_state": unreadable_state,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--workdir", required=True)
    parser.add_argument("--prepare-store", required=True)
    parser.add_argument("--fault-library", required=True)
    parser.add_argument("--pack", required=True)
    parser.add_argument("case", choices=sorted(CASES))
    options = parser.parse_args()
    game = Game(options)
    case = CASES[options.case]
    if options.case == "bad_pack":
        case(game, options.pack)
    else:
        case(game)
    print("PASS")


if __name__ == "__main__":
    main()
