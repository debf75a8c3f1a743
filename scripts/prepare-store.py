#!/usr/bin/env python3
"""Writes a player's store into a data directory: a best score in every game
and the first achievement of each, so every building in the town is open.

    scripts/prepare-store.py DATA_DIR

The monkey soak starts from it to reach every game; the robustness tests use
it as the progress that must survive."""

import base64
import json
import os
import sqlite3
import sys

# Each level's key with its first achievement, which opens the next building.
LEVELS = [
    ("shooting_gallery", "sg01"),
    ("coin_shooter", "cs01"),
    ("hoofwhirl", "hh01"),
    ("steerstorm", "las01"),
    ("bootjive", "danc01"),
]


def game_state():
    state = {}
    for index, (key, first_achievement) in enumerate(LEVELS):
        state[key] = {
            "scores": [{"player_name": "", "score": 1000 + index, "date": 1700000000.0}],
            "achievements": {first_achievement: 100},
        }
    text = json.dumps(state, separators=(",", ":"))
    return base64.b64encode(text.encode()).decode()


def prepare(directory):
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, "settings.db")
    if os.path.exists(path):
        sys.exit(f"prepare-store: {path} exists already")
    db = sqlite3.connect(path)
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)")
    db.execute("INSERT INTO settings(key, value) VALUES('game_state', ?)", (game_state(),))
    db.commit()
    db.close()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    prepare(sys.argv[1])
