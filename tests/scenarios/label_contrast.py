"""Contrast of every shown label of a dump against the screenshot's pixels behind it.

A label's text pixels are those close to its colour inside its box; the
pixels just around the glyphs (two to four pixels from a text pixel, but not
touching one) are what the text is read against. Their median contrast
ratio (WCAG relative luminance) with the label's colour must reach 3:1, and
a label with no text pixels at all is hidden under something else.
"""

import re

TEXT_DISTANCE = 48
MINIMUM_RATIO = 3.0


def luminance(rgb):
    def linear(channel):
        c = channel / 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def shown_labels(tree, pattern):
    def walk(node):
        if not node.get("visible", False):
            return
        if re.fullmatch(pattern, node.get("text", "")) and node.get("text", "").strip() and "box" in node and "colour" in node and node["colour"][3] > 0:
            yield node
        for child in node.get("children", []):
            yield from walk(child)
    yield from walk(tree)


def label_problems(tree, pattern, width, height, channels, rows):
    """Yields a message for every shown label whose text matches the pattern
    and that is covered or hard to read."""
    design_width, design_height = tree["size"]
    scale = width / design_width
    for label in shown_labels(tree, pattern):
        x, y, w, h = label["box"]
        left, right = max(0, int(x * scale)), min(width, int((x + w) * scale))
        top, bottom = max(0, int((design_height - y - h) * scale)), min(height, int((design_height - y) * scale))
        if right - left < 3 or bottom - top < 3:
            continue
        colour = label["colour"][:3]

        def pixel(px, py):
            start = px * channels
            return rows[py][start:start + 3]

        text = set()
        for py in range(top, bottom):
            for px in range(left, right):
                p = pixel(px, py)
                if sum(abs(p[i] - colour[i]) for i in range(3)) <= TEXT_DISTANCE:
                    text.add((px, py))
        name = f"label {label['text']!r}"
        if not text:
            yield f"{name} shows none of its text colour {colour}: covered or invisible"
            continue
        ratios = []
        for py in range(top, bottom):
            for px in range(left, right):
                if (px, py) in text or any((px + dx, py + dy) in text for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    continue
                if any((px + dx, py + dy) in text for dx, dy in ((4, 0), (-4, 0), (0, 4), (0, -4), (2, 0), (-2, 0),
                                                               (0, 2), (0, -2))):
                    ratios.append(ratio(colour, pixel(px, py)))
        if not ratios:
            yield f"{name}: its whole box is its own colour {colour}, no background to read it against"
            continue
        ratios.sort()
        median = ratios[len(ratios) // 2]
        if median < MINIMUM_RATIO:
            yield f"{name} in {colour} has contrast {median:.2f}:1 against the pixels behind it (needs {MINIMUM_RATIO}:1)"
