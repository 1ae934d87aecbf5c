#!/usr/bin/env python3
"""Expands the compact board maps of maps.txt into the level layout templates of the battle scene.

Each layout becomes assets/templates/levelNN.json: a root object with a LevelLayout naming the core
cell, the level's own wave generator (starting coins, offer variants and the waves of waves.txt), and
one cell (an instance of cell.json) per map character, with its neighbour links written out from both
sides. Run it after changing maps.txt or waves.txt and commit what it writes.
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

MOST_WAVES = 10
BOSS_WAVES = (5, 7, 10)
ENEMY_TEMPLATE = "templates/enemy_{}.json"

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
        self.played = {}   # wave number -> (count, delay, enemy names)
        self.bosses = {}   # wave number -> enemy names
        self.growth = None  # the enemies' health gain per wave; None leaves the scene's rate


def read_wave(level, number, words):
    """wave W  count C  delay D  name ..."""
    try:
        if words[2] != "count" or words[4] != "delay" or len(words) < 6:
            raise ValueError
        wave, count, delay, names = int(words[1]), int(words[3]), float(words[5]), words[6:]
    except (ValueError, IndexError):
        raise MapError(f"line {number}: expected 'wave W  count C  delay D  name ...'")
    if not 1 <= wave <= MOST_WAVES:
        raise MapError(f"line {number}: waves are numbered 1 to {MOST_WAVES}")
    if wave in level.played:
        raise MapError(f"line {number}: wave {wave} of level {level.number} appears twice")
    if count < 0 or delay < 0:
        raise MapError(f"line {number}: a count and a delay are never negative")
    if count > 0 and not names:
        raise MapError(f"line {number}: a wave of {count} enemies needs at least one template")
    level.played[wave] = (count, delay, names)


def read_boss(level, number, words):
    """boss W  name ..."""
    try:
        wave, names = int(words[1]), words[2:]
    except (ValueError, IndexError):
        raise MapError(f"line {number}: expected 'boss W  name ...'")
    if wave not in BOSS_WAVES:
        raise MapError(f"line {number}: boss groups follow waves {BOSS_WAVES} only")
    if wave in level.bosses:
        raise MapError(f"line {number}: the boss group of wave {wave} appears twice")
    level.bosses[wave] = names


def read_growth(level, number, words):
    """growth P: the share of its health an enemy gains per wave"""
    try:
        growth = float(words[1])
        if len(words) != 2:
            raise ValueError
    except (ValueError, IndexError):
        raise MapError(f"line {number}: expected 'growth P'")
    if not 0 <= growth <= 10:
        raise MapError(f"line {number}: a growth lies from 0 to 10")
    if level.growth is not None:
        raise MapError(f"line {number}: the growth of level {level.number} appears twice")
    level.growth = growth


def read_waves(text, maps, templates):
    current = None
    for number, line in enumerate(text.splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "level":
            try:
                current = maps[int(words[1])]
            except (ValueError, IndexError, KeyError):
                raise MapError(f"line {number}: 'level N' names a level of maps.txt")
        elif current is None:
            raise MapError(f"line {number}: a wave before any 'level N'")
        elif words[0] == "wave":
            read_wave(current, number, words)
        elif words[0] == "boss":
            read_boss(current, number, words)
        elif words[0] == "growth":
            read_growth(current, number, words)
        else:
            raise MapError(f"line {number}: expected 'level', 'growth', 'wave' or 'boss'")
        for name in words[2:] if words[0] == "boss" else words[6:] if words[0] == "wave" else []:
            if not (templates / ENEMY_TEMPLATE.format(name)).exists():
                raise MapError(f"line {number}: no enemy template {ENEMY_TEMPLATE.format(name)}")


def check_waves(level):
    missing = [w for w in range(1, level.waves + 1) if w not in level.played]
    if missing:
        raise MapError(f"level {level.number}: waves {missing} of its {level.waves} have no line in waves.txt")
    extra = [w for w in list(level.played) + list(level.bosses) if w > level.waves]
    if extra:
        raise MapError(f"level {level.number}: waves {sorted(set(extra))} lie past its {level.waves} waves")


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


def enemy_refs(names):
    return ["$" + ENEMY_TEMPLATE.format(name) for name in names]


def wavegen_json(level):
    fields = {"type": "wavegen"}
    if level.growth is not None:
        fields["percent"] = level.growth
    fields.update({"coinstart": level.coins, "itemavail": level.variants, "totalwaves": level.waves})
    for wave in sorted(level.played):
        count, delay, names = level.played[wave]
        fields[f"wave{wave}num"] = count
        fields[f"wave{wave}delay"] = delay
        fields[f"wave{wave}gen"] = enemy_refs(names)
    for wave in sorted(level.bosses):
        fields[f"wave{wave}boss"] = enemy_refs(level.bosses[wave])
    return fields


def layout_json(level, cells, links):
    waves = {"name": "WaveGen", "components": [wavegen_json(level)]}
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


def wavegen_text(child):
    """The wave generator with one field a line."""
    fields = ",\n".join(f"    {json.dumps(key)}: {json.dumps(value)}" for key, value in child["components"][0].items())
    return f'  {{"name": {json.dumps(child["name"])}, "components": [{{\n{fields}\n  }}]}}'


def layout_text(layout):
    """One cell per line, so that a change to a map shows as a readable diff."""
    waves, *cells = layout["children"]
    cells = ",\n".join([wavegen_text(waves)] + ["  " + json.dumps(child) for child in cells])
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
        try:
            read_waves((here / "waves.txt").read_text(), maps, out_dir.parent)
        except MapError as error:
            raise MapError(f"waves.txt: {error}")
        for level in expected:
            check_waves(maps[level])
            cells = cells_of(level, maps[level].rows)
            links = links_of(cells)
            check(level, cells, links)
            text = layout_text(layout_json(maps[level], cells, links))
            (out_dir / f"level{level:02d}.json").write_text(text)
            print(f"level {level:2d}: {len(cells)} cells")
    except MapError as error:
        sys.exit(str(error) if str(error).startswith("waves.txt") else f"maps.txt: {error}")


if __name__ == "__main__":
    main()
