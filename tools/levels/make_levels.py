#!/usr/bin/env python3
"""Expands the compact board maps of maps.txt into the level layout templates of the battle scene.

Each layout becomes assets/templates/levelNN.json: a root object with a LevelLayout naming the core
cell, the level's own wave generator (starting coins, waves, offer variants), and one cell (an instance
of cell.json) per map character, with its neighbour links written out from both sides. Run it after
changing maps.txt and commit what it writes.
"""
import json
import math
import pathlib
import sys

RADIUS = 0.75                        # cell circumradius
COLUMN_STEP = 1.5 * RADIUS           # 1.125
ROW_STEP = math.sqrt(3) * RADIUS     # 1.299
BOARD_CENTRE = (0.0, -4.2)           # x, z
BOARD_X = (-4.3, 4.3)                # the chest stands just left of the board
BOARD_Z = (-7.6, -0.8)
CELL_COUNT = (15, 30)
CELL_Y = 0.0

ROLE_NAMES = {"C": "Core", "1": "Tut1", "2": "Tut2"}
CELL_CHARS = set("o") | set(ROLE_NAMES)

# Neighbour field by the direction from one cell centre to the other, in the order of the tile record.
DIRECTIONS = {
    "TOP": (0.0, 1.0),
    "BOTTOM": (0.0, -1.0),
    "TOPRIGHT": (math.sin(math.radians(60)), math.cos(math.radians(60))),
    "TOPLEFT": (-math.sin(math.radians(60)), math.cos(math.radians(60))),
    "BOTRIGHT": (math.sin(math.radians(60)), -math.cos(math.radians(60))),
    "BOTLEFT": (-math.sin(math.radians(60)), -math.cos(math.radians(60))),
}


class MapError(Exception):
    pass


class Level:
    def __init__(self, number, coins, waves, variants):
        self.number, self.coins, self.waves, self.variants = number, coins, waves, variants
        self.rows = []


def read_heading(number, words):
    """level N  coins C  waves W  variants A B"""
    try:
        if words[2] != "coins" or words[4] != "waves" or words[6] != "variants" or len(words) < 8:
            raise ValueError
        level = Level(int(words[1]), int(words[3]), int(words[5]), [int(v) for v in words[7:]])
    except (ValueError, IndexError):
        raise MapError(f"line {number}: expected 'level N  coins C  waves W  variants A B'")
    if not 1 <= level.waves <= 10:
        raise MapError(f"line {number}: a battle has 1 to 10 waves")
    return level


def read_maps(text):
    maps, current = {}, None
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        if stripped.startswith("level "):
            current = read_heading(number, stripped.split())
            if current.number in maps:
                raise MapError(f"line {number}: level {current.number} appears twice")
            maps[current.number] = current
            continue
        if current is None:
            raise MapError(f"line {number}: a map line before any 'level N'")
        unknown = set(stripped) - CELL_CHARS - {"."}
        if unknown:
            raise MapError(f"line {number}: unknown characters {sorted(unknown)}")
        current.rows.append(stripped)
    return maps


def cells_of(level, rows):
    """(name, role, x, z) for every cell, centred on the board's centre."""
    raw = []
    for line, row in enumerate(rows):
        for column, char in enumerate(row):
            if char not in CELL_CHARS:
                continue
            x = column * COLUMN_STEP
            z = -line * ROW_STEP + (ROW_STEP / 2 if column % 2 else 0.0)
            name = ROLE_NAMES.get(char, f"Cell{column}_{line}")
            raw.append((name, char, x, z))
    if not raw:
        raise MapError(f"level {level}: no cells")
    xs = [c[2] for c in raw]
    zs = [c[3] for c in raw]
    dx = BOARD_CENTRE[0] - (min(xs) + max(xs)) / 2
    dz = BOARD_CENTRE[1] - (min(zs) + max(zs)) / 2
    return [(name, char, round(x + dx, 4), round(z + dz, 4)) for name, char, x, z in raw]


def links_of(cells):
    """For each cell name, its neighbour field -> neighbour name."""
    links = {name: {} for name, *_ in cells}
    for a_name, _, ax, az in cells:
        for b_name, _, bx, bz in cells:
            dx, dz = bx - ax, bz - az
            if a_name == b_name or abs(math.hypot(dx, dz) - ROW_STEP) > 1e-3:
                continue
            for field, (ux, uz) in DIRECTIONS.items():
                if abs(dx / ROW_STEP - ux) < 1e-3 and abs(dz / ROW_STEP - uz) < 1e-3:
                    links[a_name][field] = b_name
    return links


def check(level, cells, links):
    counts = {char: sum(1 for c in cells if c[1] == char) for char in ROLE_NAMES}
    if counts["C"] != 1:
        raise MapError(f"level {level}: needs exactly one core cell 'C', has {counts['C']}")
    if not CELL_COUNT[0] <= len(cells) <= CELL_COUNT[1]:
        raise MapError(f"level {level}: {len(cells)} cells, outside {CELL_COUNT[0]} to {CELL_COUNT[1]}")
    half_width, half_height = RADIUS, ROW_STEP / 2
    for name, _, x, z in cells:
        if x - half_width < BOARD_X[0] or x + half_width > BOARD_X[1]:
            raise MapError(f"level {level}: {name} at x {x} leaves the board's width")
        if z - half_height < BOARD_Z[0] or z + half_height > BOARD_Z[1]:
            raise MapError(f"level {level}: {name} at z {z} leaves the board's height")
    if level == 0:
        # The tutorial's first piece points up into the core; its second points up-left into the first.
        if links["Core"].get("BOTTOM") != "Tut1" or links["Tut1"].get("BOTRIGHT") != "Tut2":
            raise MapError("level 0: Tut1 must be below Core and Tut2 below right of Tut1")
    elif counts["1"] or counts["2"]:
        raise MapError(f"level {level}: tutorial cells belong to level 0 only")
    reached, frontier = {"Core"}, ["Core"]
    while frontier:
        for next_name in links[frontier.pop()].values():
            if next_name not in reached:
                reached.add(next_name)
                frontier.append(next_name)
    if len(reached) != len(cells):
        raise MapError(f"level {level}: cells not connected to the core: {sorted(set(links) - reached)}")


def layout_json(level, cells, links):
    waves = {"name": "WaveGen", "components": [{"type": "wavegen", "coinstart": level.coins,
                                                 "itemavail": level.variants, "totalwaves": level.waves}]}
    children = [waves]
    for name, _, x, z in cells:
        overrides = {f"#tile.{field}": f"@../{other}#tile" for field, other in links[name].items()}
        child = {"name": name, "template": "$templates/cell.json", "position": [x, CELL_Y, z]}
        if overrides:
            child["set"] = overrides
        children.append(child)
    return {
        "name": f"Level{level.number}",
        "components": [{"type": "LevelLayout", "core": "@./Core#tile"}],
        "children": children,
    }


def layout_text(layout):
    """One cell per line, so that a change to a map shows as a readable diff."""
    cells = ",\n".join("  " + json.dumps(child) for child in layout["children"])
    return (f'{{"name": {json.dumps(layout["name"])},\n'
            f' "components": {json.dumps(layout["components"])},\n'
            f' "children": [\n{cells}\n ]}}\n')


def main():
    here = pathlib.Path(__file__).resolve().parent
    out_dir = here.parent.parent / "assets" / "templates"
    try:
        maps = read_maps((here / "maps.txt").read_text())
        expected = list(range(17))
        if sorted(maps) != expected:
            raise MapError(f"maps.txt must hold levels 0 to 16, has {sorted(maps)}")
        for level in expected:
            cells = cells_of(level, maps[level].rows)
            links = links_of(cells)
            check(level, cells, links)
            text = layout_text(layout_json(maps[level], cells, links))
            (out_dir / f"level{level:02d}.json").write_text(text)
            print(f"level {level:2d}: {len(cells)} cells")
    except MapError as error:
        sys.exit(f"maps.txt: {error}")


if __name__ == "__main__":
    main()
