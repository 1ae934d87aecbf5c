#!/usr/bin/env python3
"""Checks that the battle's colours stay apart for viewers who tell colours apart poorly.

Each colour is seen as a viewer with protanopia, deuteranopia or tritanopia sees it (the simulation
matrices of Machado, Oliveira and Fernandes, 2009, at full severity, on linear sRGB), and as everyone
else does; two colours are apart when their CIE76 distance in CIELAB reaches the one docs/style.md sets.
Checked, as the committed files hold them:
  - the weapons' colour-safe colours (safe_fill of each weapon template), every pair;
  - the enemies' colour-safe colours (their bodies' safe_fill), every pair of enemies and every pair of
    bosses (a boss is told from the rest by its crown and size too);
  - every bar (Slider) of the battle scene and the enemy templates: its fill against its back;
  - the menu's weapon pictures: each weapon's colour-safe colour there is the one its piece has.
With --sim, also what the screen shows with colour-safe colours on: the sim paints the battle (every
weapon placed, enemies hit) and the deck, and writes beside each picture where its pieces and bars sit
(--marks); the pixels there, as each viewer sees them, must keep the pieces of two kinds and a bar's
fill and back apart.

    tools/style/colour_check.py [--sim SIM]  # exits 1 naming each pair that comes too close, 0 when none does
"""
import argparse
import itertools
import json
import math
import pathlib
import subprocess
import sys
import tempfile

import png_pixels

ROOT = pathlib.Path(__file__).resolve().parents[2]
TEMPLATES = ROOT / "assets" / "templates"
SCENE = ROOT / "assets" / "scenes" / "battle.json"
# docs/style.md, "Colour-safe colours".
APART = 30.0

VIEWERS = {
    "usual vision": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}


def linear_channel(value):
    c = value / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def linear(hex_colour):
    return [linear_channel(int(hex_colour[i:i + 2], 16)) for i in (1, 3, 5)]


def seen(rgb, matrix):
    return [min(1.0, max(0.0, sum(matrix[row][k] * rgb[k] for k in range(3)))) for row in range(3)]


def lab(rgb):
    x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047
    y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]
    z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883
    f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in (x, y, z)]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def distance(a, b, matrix):
    return math.dist(lab(seen(linear(a), matrix)), lab(seen(linear(b), matrix)))


def too_close(what, a, b):
    """One line for each viewer who sees `a` and `b` closer than APART."""
    return ["%s: %s and %s are %.1f apart for %s (at least %.0f)" % (what, a, b, d, viewer, APART)
            for viewer, matrix in VIEWERS.items() if (d := distance(a, b, matrix)) < APART]


def components(node):
    yield from node.get("components", [])
    for child in node.get("children", []):
        yield from components(child)


def safe_weapon_colours():
    colours = {}
    for path in sorted(TEMPLATES.glob("weapon_*.json")):
        weapon = json.loads(path.read_text())
        shape = next(c for c in weapon["components"] if c["type"] == "Shape")
        colours[weapon["name"]] = shape["safe_fill"][:7]
    return colours


def safe_enemy_colours():
    """{icon: colour-safe colour} of every enemy's body; the grunt is the base itself."""
    base = json.loads((TEMPLATES / "enemy_base.json").read_text())
    sprite = next(c for c in components(base) if c["type"] == "Shape" and "icon" in c and "safe_fill" in c)
    colours = {}
    for path in sorted(TEMPLATES.glob("enemy_*.json")):
        data = json.loads(path.read_text())
        fields = data.get("set", {})
        if path.stem in ("enemy_base", "enemy_shot") or "template" not in data:
            continue
        icon = fields.get("Body/Sprite#Shape.icon", sprite["icon"])
        colours[icon] = fields.get("Body/Sprite#Shape.safe_fill", sprite["safe_fill"])[:7]
    return colours


def family(icon):
    """Kinds that must be told apart by colour share a family: the weapons, the enemies, the bosses."""
    return icon.split("-")[0]


def bars():
    files = [SCENE] + sorted(TEMPLATES.glob("enemy_*.json"))
    for path in files:
        data = json.loads(path.read_text())
        roots = data.get("objects", [data]) if isinstance(data, dict) else data
        for root in roots:
            for c in components(root):
                if c["type"] == "Slider" and "fill_color" in c and "background" in c:
                    yield path.name, c["fill_color"][:7], c["background"][:7]


def usual_weapon_colours():
    colours = {}
    for path in sorted(TEMPLATES.glob("weapon_*.json")):
        weapon = json.loads(path.read_text())
        shape = next(c for c in weapon["components"] if c["type"] == "Shape")
        colours[shape["fill"][:7].upper()] = weapon["name"]
    return colours


def menu_pictures():
    """(where, usual colour, colour-safe colour) of every menu picture that has a colour-safe colour."""
    for path in [ROOT / "assets" / "scenes" / "menu.json"] + sorted(TEMPLATES.glob("menu_*.json")):
        text = json.loads(path.read_text())
        stack = [text]
        while stack:
            node = stack.pop()
            if isinstance(node, dict):
                if node.get("type") == "Image" and "safe_color" in node:
                    yield path.name, node.get("color", ""), node["safe_color"]
                for key, value in node.items():
                    if key.endswith("#Image.safe_color"):
                        yield path.name, node.get(key.replace("safe_color", "color"), ""), value
                stack.extend(node.values())
            elif isinstance(node, list):
                stack.extend(node)


def problems():
    found = []
    weapons = safe_weapon_colours()
    usual = usual_weapon_colours()
    for where, colour, safe in menu_pictures():
        weapon = usual.get(colour[:7].upper())
        if weapon and weapons[weapon] != safe[:7]:
            found.append("%s: %s's picture is %s where its piece is %s" % (where, weapon, safe, weapons[weapon]))
    for (a, ca), (b, cb) in itertools.combinations(weapons.items(), 2):
        found += too_close("colour-safe %s and %s" % (a, b), ca, cb)
    for (a, ca), (b, cb) in itertools.combinations(sorted(safe_enemy_colours().items()), 2):
        if family(a) == family(b):
            found += too_close("colour-safe %s and %s" % (a, b), ca, cb)
    for name, fill, back in bars():
        found += too_close("a bar of %s" % name, fill, back)
    return found


# The pictures the sim paints for the check, each a script of docs/screenshots/scripts/, with the kinds
# each must show whole somewhere: the six weapons and six enemies, the six weapons.
SHOTS = {"colour-safe-battle": 12, "colour-safe-deck": 6}


def hex_of(rgb):
    return "#%02X%02X%02X" % tuple(rgb)


def median_colour(pixels):
    """Per channel, so that a stray pixel (a spark, a pictogram's rim) does not move it."""
    return hex_of(sorted(p[channel] for p in pixels)[len(pixels) // 2] for channel in range(3))


# A body whose samples differ by more than this is partly covered (a damage number, a spark).
AGREEING = 8.0


def seen_at(picture, points):
    return median_colour([picture.pixel(x, y) for x, y in points])


def seen_whole(picture, points):
    """The body's colour, or None where its samples disagree."""
    colours = [hex_of(picture.pixel(x, y)) for x, y in points]
    middle = median_colour([picture.pixel(x, y) for x, y in points])
    usual = VIEWERS["usual vision"]
    return middle if all(distance(c, middle, usual) <= AGREEING for c in colours) else None


def picture_problems(name, picture, marks):
    found = []
    if (marks["width"], marks["height"]) != (picture.width, picture.height):
        return ["%s: the marks are for %dx%d, the picture is %dx%d" %
                (name, marks["width"], marks["height"], picture.width, picture.height)]
    # Bodies of one family in one look side by side: a dimmed, unpowered piece is told by its unplugged
    # mark, an enemy from a weapon by where it stands.
    looks = {}
    for body in marks["bodies"]:
        colour = seen_whole(picture, body["points"])
        if colour:
            kinds = looks.setdefault((family(body["kind"]),) + tuple(body["look"]), {})
            kinds.setdefault(body["kind"], set()).add(colour)
    for kinds in looks.values():
        for (a, seen_a), (b, seen_b) in itertools.combinations(sorted(kinds.items()), 2):
            for ca, cb in itertools.product(sorted(seen_a), sorted(seen_b)):
                found += too_close("%s: %s and %s" % (name, a, b), ca, cb)
    for bar in marks["bars"]:
        found += too_close("%s: the bar %s" % (name, bar["where"]), seen_at(picture, bar["fill"]),
                           seen_at(picture, bar["back"]))
    return found


def shot_problems(sim, folder):
    found = []
    for name in SHOTS:
        script = ROOT / "docs" / "screenshots" / "scripts" / (name + ".json")
        png, marks = folder / (name + ".png"), folder / (name + ".marks.json")
        run = subprocess.run([sim, "--script", str(script), "--screenshot", str(png), "--marks", str(marks)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            found.append("%s: the sim could not paint it: %s" % (name, run.stdout + run.stderr))
            continue
        marked, picture = json.loads(marks.read_text()), png_pixels.read(png)
        shown = {body["kind"] for body in marked["bodies"] if seen_whole(picture, body["points"])}
        if len(shown) < SHOTS[name]:
            found.append("%s: only %d kinds show whole (%s), not %d: the picture no longer shows what it should" %
                         (name, len(shown), ", ".join(sorted(shown)), SHOTS[name]))
        found += picture_problems(name, picture, marked)
    if not any(json.loads((folder / (n + ".marks.json")).read_text())["bars"] for n in SHOTS
               if (folder / (n + ".marks.json")).exists()):
        found.append("no bar is part filled on any picture")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", help="hexbastion-sim, to check what the screen shows too")
    args = parser.parse_args()
    found = problems()
    if args.sim:
        with tempfile.TemporaryDirectory() as folder:
            found += shot_problems(args.sim, pathlib.Path(folder))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
