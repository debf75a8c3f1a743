#!/usr/bin/env python3
"""Runs the game binary headless in a fresh data directory and checks what it did.

  scenario.py --binary B --workdir W [--script S] [--arg A ...] --expect-exit N
              [--store KEY=TEXT] [--store-game-state JSON]
              [--stderr REGEX] [--stdout REGEX]
              [--json FILE:PATH=JSON] [--game-state FILE:PATH=JSON] [--varied-png FILE]
              [--nodes FILE:SELECTOR:FIELD=JSON] [--nearest FILE:SELECTOR:X,Y:FIELD=JSON]
              [--at FILE:X,Y=TEXT]
              [--host-calls FILE:REGEX=JSON] [--same-with ARG ...] [--contrast PNG:JSON:REGEX]

--store puts a value into the key-value store before the run (the game then
starts from a store that already holds it); --store-game-state stores a game
state document, base64 encoded as the game keeps it.
--json checks a value of a dumped JSON file (PATH is dot separated, list
indices are numbers); --game-state checks a value of the stored game state
(the base64 JSON under "game_state" in the dump's settings); --varied-png
checks that a screenshot is not a single flat colour.

--nodes checks the list of FIELD of every shown node (it and all its
ancestors visible) that SELECTOR picks out of a dump's tree, in tree order.
SELECTOR is a chain of class names: "A/B" is a B somewhere under an A,
"A>B" a B directly under an A. FIELD is a key of the dumped node (class,
tag, position, size, text) or "texts": the texts of the shown labels of the
node's subtree, itself first.
--nearest checks FIELD of the one shown node that SELECTOR picks out of a
dump's tree nearest to X,Y (fractions of the root scene's size, as in a
script): what stands at a place of the screen, such as the symbol under a
crosshair.
--at checks that a script's tap lands where it should: of the shown labels,
the one nearest to X,Y (fractions of the root scene's size, as in a script;
the last in tree order of those equally near) shows TEXT, and the point is
within that label's size of its position.
--contrast checks, in a screenshot and the dump taken with it, that every
shown label whose whole text matches REGEX shows its colour and stands out
from the pixels around its glyphs by at least 3:1 (label_contrast.py).
--host-calls checks the host calls whose method matches REGEX, in order,
against a JSON list of {"method", "args"} objects.

--same-with runs the game a second time, in a work directory of its own,
with these arguments added, and checks that both runs wrote the same
screenshots (pixel for pixel) and dumps.
"""

import argparse
import base64
import json
import math
import os
import re
import shutil
import sqlite3
import struct
import subprocess
import sys
import zlib

import label_contrast


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def lookup(value, path):
    for part in path.split(".") if path else []:
        if isinstance(value, list):
            value = value[int(part)]
        elif isinstance(value, dict) and part in value:
            value = value[part]
        else:
            raise KeyError(part)
    return value


def check_value(document, rule, source):
    target, expected_text = rule.split("=", 1)
    path = target.split(":", 1)[1]
    expected = json.loads(expected_text)
    try:
        actual = lookup(document, path)
    except (KeyError, IndexError, ValueError):
        fail(f"{source}: no value at {path}")
    if actual != expected:
        fail(f"{source}: {path} is {json.dumps(actual)}, expected {json.dumps(expected)}")


def png_pixels(path):
    """Decodes an 8-bit RGB or RGBA PNG into (width, height, channels, rows)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path} is not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                fail(f"{path}: unexpected PNG format (depth {depth}, colour type {colour})")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                upper_left = previous[i - channels] if i >= channels else 0
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else upper_left)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def check_varied_png(path):
    if not os.path.exists(path):
        fail(f"no screenshot {path}")
    width, height, channels, rows = png_pixels(path)
    colours = set()
    for row in rows[:: max(1, height // 64)]:
        for x in range(0, width, max(1, width // 64)):
            colours.add(row[x * channels:x * channels + 3])
    if len(colours) < 2:
        fail(f"{path} ({width}x{height}) is one flat colour {colours}")


def shown_nodes(tree):
    """Yields (node, ancestors) for every node shown: it and every ancestor visible."""
    def walk(node, ancestors):
        if not node.get("visible", False):
            return
        yield node, ancestors
        for child in node.get("children", []):
            yield from walk(child, ancestors + [node])
    if tree:
        yield from walk(tree, [])


def parse_selector(selector):
    """"A/B>C" -> [("A", None), ("B", "/"), ("C", ">")]: each class with the
    link to the class before it."""
    steps, link = [], None
    for token in re.split(r"([/>])", selector):
        if token in ("/", ">"):
            link = token
        elif token:
            steps.append((token, link))
            link = None
    return steps


def selector_matches(steps, node, ancestors):
    if not steps or node["class"] != steps[-1][0]:
        return False
    if len(steps) == 1:
        return True
    link = steps[-1][1]
    if link == ">":
        return bool(ancestors) and selector_matches(steps[:-1], ancestors[-1], ancestors[:-1])
    return any(selector_matches(steps[:-1], ancestors[i], ancestors[:i]) for i in range(len(ancestors)))


def subtree_texts(node):
    return [shown["text"] for shown, _ in shown_nodes(node) if "text" in shown]


def check_nodes(document, rule, source):
    target, expected_text = rule.split("=", 1)
    _, selector, field = target.split(":", 2)
    steps = parse_selector(selector)
    picked = [node for node, ancestors in shown_nodes(document.get("tree")) if selector_matches(steps, node, ancestors)]
    actual = [subtree_texts(node) if field == "texts" else node.get(field) for node in picked]
    expected = json.loads(expected_text)
    if actual != expected:
        fail(f"{source}: {field} of {selector} is {json.dumps(actual)}, expected {json.dumps(expected)}")


def check_nearest(document, rule, source):
    target, expected_text = rule.split("=", 1)
    _, selector, place, field = target.split(":", 3)
    x_text, y_text = place.split(",")
    tree = document.get("tree") or {}
    width, height = tree.get("size", [0, 0])
    point = (float(x_text) * width, float(y_text) * height)
    steps = parse_selector(selector)
    picked = [node for node, ancestors in shown_nodes(tree) if selector_matches(steps, node, ancestors)]
    if not picked:
        fail(f"{source}: no shown {selector}")
    nearest = min(picked, key=lambda node: math.hypot(node["position"][0] - point[0], node["position"][1] - point[1]))
    expected = json.loads(expected_text)
    if nearest.get(field) != expected:
        fail(f"{source}: {field} of the {selector} nearest to {place} (at {nearest['position']}) is "
             f"{json.dumps(nearest.get(field))}, expected {json.dumps(expected)}")


def check_at(document, rule, source):
    target, text = rule.split("=", 1)
    x_text, y_text = target.split(":", 1)[1].split(",")
    tree = document.get("tree") or {}
    width, height = tree.get("size", [0, 0])
    point = (float(x_text) * width, float(y_text) * height)
    labels = [node for node, _ in shown_nodes(tree) if "text" in node]
    if not labels:
        fail(f"{source}: no label shown")

    def distance(node):
        return math.hypot(node["position"][0] - point[0], node["position"][1] - point[1])

    # Of labels equally near, the last in tree order is drawn on top.
    closest = min(distance(node) for node in labels)
    nearest = [node for node in labels if distance(node) <= closest + 1][-1]
    if nearest["text"] == text and distance(nearest) > max(nearest["size"]):
        fail(f"{source}: the tap at {x_text},{y_text} ({point[0]:.0f}, {point[1]:.0f}) misses "
             f"{json.dumps(text)} at {nearest['position']}")
    if nearest["text"] != text:
        fail(f"{source}: the tap at {x_text},{y_text} ({point[0]:.0f}, {point[1]:.0f}) lands nearest to "
             f"{json.dumps(nearest['text'])} at {nearest['position']}, expected {json.dumps(text)}")


def check_host_calls(document, rule, source):
    target, expected_text = rule.split("=", 1)
    pattern = target.split(":", 1)[1]
    actual = [call for call in document.get("host_calls", []) if re.search(pattern, call.get("method", ""))]
    expected = json.loads(expected_text)
    if actual != expected:
        fail(f"{source}: host calls matching {pattern!r} are {json.dumps(actual)}, expected {json.dumps(expected)}")


def play(options, workdir, extra_args):
    """Runs the game once. Every run starts from a first launch: an empty data
    directory, or one whose settings hold only the given values."""
    shutil.rmtree(workdir, ignore_errors=True)
    os.makedirs(workdir)
    stored = [entry.split("=", 1) for entry in options.store]
    if options.store_game_state:
        document = json.dumps(json.loads(options.store_game_state))
        stored.append(["game_state", base64.b64encode(document.encode()).decode()])
    if stored:
        os.makedirs(os.path.join(workdir, "data"))
        with sqlite3.connect(os.path.join(workdir, "data", "settings.db")) as db:
            db.execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)")
            db.executemany("INSERT OR REPLACE INTO settings(key, value) VALUES (?, ?)", stored)
    command = [options.binary, "--headless", "--data-dir", os.path.join(workdir, "data")]
    if options.script:
        command += ["--script", options.script]
    command += extra_args
    return subprocess.run(command, cwd=workdir, capture_output=True, text=True, timeout=600)


def check_same_outputs(options):
    other = options.workdir + "-same-with"
    result = play(options, other, options.arg + options.same_with)
    if result.returncode != options.expect_exit:
        sys.stderr.write(result.stderr)
        fail(f"with {' '.join(options.same_with)}: exit code {result.returncode}, expected {options.expect_exit}")
    written = lambda folder: sorted(n for n in os.listdir(folder) if n.endswith((".png", ".json")))
    names = written(options.workdir)
    if not names:
        fail("no screenshot or dump to compare")
    if names != written(other):
        fail(f"with {' '.join(options.same_with)} the files written are {written(other)}, expected {names}")
    for name in names:
        first, second = os.path.join(options.workdir, name), os.path.join(other, name)
        if open(first, "rb").read() == open(second, "rb").read():
            continue
        same = png_pixels(first) == png_pixels(second) if name.endswith(".png") else \
            json.load(open(first)) == json.load(open(second))
        if not same:
            fail(f"{name} differs with {' '.join(options.same_with)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--workdir", required=True)
    parser.add_argument("--script")
    parser.add_argument("--arg", action="append", default=[])
    parser.add_argument("--expect-exit", type=int, required=True)
    parser.add_argument("--stderr")
    parser.add_argument("--stdout")
    parser.add_argument("--json", action="append", default=[])
    parser.add_argument("--game-state", action="append", default=[])
    parser.add_argument("--varied-png", action="append", default=[])
    parser.add_argument("--nodes", action="append", default=[])
    parser.add_argument("--nearest", action="append", default=[])
    parser.add_argument("--at", action="append", default=[])
    parser.add_argument("--host-calls", action="append", default=[])
    parser.add_argument("--store", action="append", default=[])
    parser.add_argument("--store-game-state")
    parser.add_argument("--same-with", action="append", default=[])
    parser.add_argument("--contrast", action="append", default=[])
    options = parser.parse_args()

    result = play(options, options.workdir, options.arg)
    sys.stdout.write(result.stdout)
    sys.stderr.write(result.stderr)
    if result.returncode != options.expect_exit:
        fail(f"exit code {result.returncode}, expected {options.expect_exit}")
    if options.stderr and not re.search(options.stderr, result.stderr):
        fail(f"standard error does not match {options.stderr!r}")
    if options.stdout and not re.search(options.stdout, result.stdout):
        fail(f"standard output does not match {options.stdout!r}")

    documents = {}

    def document(name):
        if name not in documents:
            path = os.path.join(options.workdir, name)
            if not os.path.exists(path):
                fail(f"no dump {name}")
            documents[name] = json.load(open(path))
        return documents[name]

    for rule in options.json:
        name = rule.split(":", 1)[0]
        check_value(document(name), rule, name)
    for rule in options.game_state:
        name = rule.split(":", 1)[0]
        encoded = document(name).get("settings", {}).get("game_state")
        if encoded is None:
            fail(f"{name}: no game_state in the settings")
        state = json.loads(base64.b64decode(encoded, validate=True))
        check_value(state, rule, name + " game_state")
    for option, check in ((options.nodes, check_nodes), (options.nearest, check_nearest), (options.at, check_at),
                          (options.host_calls, check_host_calls)):
        for rule in option:
            name = rule.split(":", 1)[0]
            check(document(name), rule, name)
    for png in options.varied_png:
        check_varied_png(os.path.join(options.workdir, png))
    if options.same_with:
        check_same_outputs(options)
    for rule in options.contrast:
        png, name, pattern = rule.split(":", 2)
        path = os.path.join(options.workdir, png)
        if not os.path.exists(path):
            fail(f"no screenshot {png}")
        width, height, channels, rows = png_pixels(path)
        problems = list(label_contrast.label_problems(document(name)["tree"], pattern, width, height, channels, rows))
        if problems:
            fail(f"{png}: " + "; ".join(problems))
    print("PASS")


if __name__ == "__main__":
    main()
