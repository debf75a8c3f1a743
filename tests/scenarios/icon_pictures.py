#!/usr/bin/env python3
"""Checks that icon buttons shown together on one screen are drawn from different pictures.

  icon_pictures.py MANIFEST

The screens' button images are listed below; each image's picture is the set
of glyphs and drawings of its manifest art. Two buttons of one screen with the
same picture (or with no art at all) cannot be told apart by a player.
"""

import json
import sys

SCREENS = {
    "pause menu": ["UI/BUTTONS/UI_scoresBtn_icon.png", "UI/BUTTONS/UI_helpBtn_icon.png",
                   "UI/BUTTONS/UI_settingsBtn.png", "UI/BUTTONS/UI_restartBtn_icon.png"],
    "are you sure": ["UI/BUTTONS/UI_tickBtn.png", "UI/BUTTONS/UI_crossBtn.png"],
    "game over": ["UI/BUTTONS/UI_facebookBtn_icon.png", "UI/BUTTONS/UI_shareBtn.png",
                  "UI/BUTTONS/UI_scoresBtn_icon.png", "UI/BUTTONS/UI_restartBtn_icon.png"],
    "town": ["UI/BUTTONS/UI_scoresBtn_icon.png", "UI/BUTTONS/UI_achBtn_icon.png", "UI/BUTTONS/UI_menuBtn.png",
             "UI/BUTTONS/UI_challengeBtn_icon.png"],
    "menu sheet": ["UI/BUTTONS/UI_menuCloseBtn.png", "UI/BUTTONS/UI_facebookBtn_icon.png",
                   "UI/BUTTONS/UI_twitterBtn_icon.png"],
    "level": ["UI/BUTTONS/UI_pauseBtn_icon.png"],
}


def picture(art):
    return tuple(sorted((layer["draw"], layer.get("glyph", "")) for layer in art["layers"]))


def main():
    images = {entry["name"]: entry for entry in json.load(open(sys.argv[1]))["images"]}
    problems = []
    for screen, buttons in SCREENS.items():
        seen = {}
        for name in buttons:
            if name not in images or "art" not in images[name]:
                problems.append(f"{screen}: {name} has no art in the manifest")
                continue
            key = picture(images[name]["art"])
            if key in seen:
                problems.append(f"{screen}: {name} and {seen[key]} show the same picture {key}")
            seen[key] = name
    for problem in problems:
        print("FAIL: " + problem)
    if not problems:
        print("PASS")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
