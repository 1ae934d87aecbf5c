"""The look of the power network: a piece that the network does not reach dims and shows an unplugged
mark, a cell where a carried piece would get power glows, the landing marker dims over a cell where it
would not, and the core piece's connectors are broad enough to see on a phone."""
import math

from json_tree import child, component, put_child

POWER = "#FFE066"
NO_POWER = "#F25F5C"


def pulse(low, high, length):
    return {"type": "Animator", "states": [
        {"name": "pulse", "entry": True, "loop": True, "length": length,
         "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": low}, {"time": length / 2, "value": high},
                                                   {"time": length, "value": low}]}]}]}


def corner_mark(name, icon, colour, rim, position, radius, layer, order):
    return {"name": name, "active": False, "position": position, "components": [
        {"type": "Shape", "kind": "circle", "radius": radius, "fill": colour, "outline": rim,
         "outline_width": 0.04, "gradient": True, "shadow": "low", "icon": icon,
         "glyph_color": "#FFFFFF", "glyph_size": round(radius * 1.5, 3), "layer": layer, "order": order}]}


def unplugged_mark(position, radius, layer, order):
    """A coral disc with the unplugged icon, blinking slowly so that it draws the eye."""
    mark = corner_mark("Unplugged", "unplugged", NO_POWER, "#96332F", position, radius, layer, order)
    mark["components"].append(pulse(0.75, 1, 1.2))
    return mark


def power_look(parts, lit=None):
    look = {"type": "PowerLook", "parts": parts, "unplugged": "@./Unplugged"}
    if lit:
        look["lit"] = lit
    return look


def dress_piece_power(piece):
    """Every piece of a template: its body, weapons and badges dim together without power; as an offer
    they grey with its price tag while it cannot be bought, and a locked offer shows a lock."""
    weapons = ["@./Weapons/" + w["name"] for w in child(piece, "Weapons")["children"]]
    badges = ["@./Badges/" + b["name"] for b in child(piece, "Badges")["children"]]
    parts = ["@./Body"] + weapons + badges
    piece["components"] = [c for c in piece["components"] if c["type"] not in ("PowerLook", "OfferLook")]
    piece["components"].append(power_look(parts))
    tag = ["@./PriceTag/Coin"] if child(piece, "PriceTag") else []
    piece["components"].append({"type": "OfferLook", "parts": parts + tag, "locked_mark": "@./Locked"})
    put_child(piece, unplugged_mark([0.4, 0.06, 0.36], 0.24, 3, 6))
    put_child(piece, corner_mark("Locked", "lock", "#8A8AA0", "#55556A", [0.4, 0.06, 0.36], 0.24, 3, 6))


def dress_cell_glow(cell):
    component(cell, "tile")["glow"] = "@./Glow"
    put_child(cell, {"name": "Glow", "active": False, "position": [0, 0.015, 0], "components": [
        {"type": "Shape", "kind": "hex", "radius": 0.64, "fill": POWER + "70", "outline": POWER,
         "outline_width": 0.1, "layer": 1, "order": 2},
        pulse(0.55, 1, 0.5)]})


def dress_landing_power(marker):
    marker["components"] = [c for c in marker["components"] if c["type"] != "PowerLook"]
    # Lit in the glow's colour over a cell that would give power; the mark sits by the cell's corner,
    # above the carried piece that covers the cell's middle.
    marker["components"].append(power_look(["@."], POWER))
    put_child(marker, unplugged_mark([0.5, 0.02, 0.52], 0.26, 3, 8))


def dress_core_connectors(core):
    """Long and broad, out across the gap to the next cell, so that they read at a glance on a phone."""
    for i in range(6):
        branch = child(core, "Branch%d" % i)
        for part in (branch, child(branch, "Lit")):
            shape = component(part, "Shape")
            x, z = shape["points"][0]
            length = math.hypot(x, z)
            shape["points"] = [[round(x / length * r, 3), round(z / length * r, 3)] for r in (0.3, 0.82)]
            shape["outline_width"] = 0.26
