"""Enemies as creatures rather than discs: a rounded body wider at its feet, with the enemy's icon on
it; two feet under a walker; a crown over a boss; a squash when a hit lands. The walk's bob, the wing
beat and the ground shadow come with the enemy templates and the rest of the dressing."""
import math

from json_tree import component, find, put_child
from look import darker

BOSSES = ("warlord", "colossus", "twins")
POINTS = 24


def body_outline(radius):
    """A squat egg: round on top, broader and flatter toward the ground (local z is up the screen)."""
    points = []
    for k in range(POINTS):
        t = 2 * math.pi * k / POINTS
        x, z = math.cos(t), math.sin(t)
        if z < 0:
            x *= 1.0 + 0.12 * -z
            z *= 0.82
        else:
            z *= 1.06
        points.append([round(x * radius, 3), round(z * radius, 3)])
    return points


def foot(name, x, radius, colour):
    return {"name": name, "position": [round(x, 3), -0.005, round(-0.78 * radius, 3)], "components": [
        {"type": "Shape", "kind": "rounded_box", "size": [round(0.42 * radius, 3), round(0.26 * radius, 3)],
         "corner_radius": round(0.12 * radius, 3), "fill": colour, "layer": 4, "order": -1}]}


def crown(radius):
    return {"name": "Crown", "position": [0, 0.01, round(1.02 * radius, 3)], "components": [
        {"type": "Shape", "kind": "circle", "radius": 0.001, "fill": "#00000000", "outline": "#7A4A00",
         "icon": "boss-crown", "glyph_color": "#FFC23D", "glyph_size": round(0.9 * radius, 3),
         "layer": 4, "order": 3}]}


RECOIL = {"type": "Animator", "states": [
    {"name": "recoil", "length": 0.16, "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.05, "value": [1.16, 1, 0.8]},
                                       {"time": 0.16, "value": [1, 1, 1]}]}]}]}


def dress_creature(name, enemy, flies):
    body = find(enemy, "Body")
    sprite = find(enemy, "Body/Sprite")
    shape = component(sprite, "Shape")
    radius = shape["radius"]
    shape["kind"] = "polygon"
    shape["points"] = body_outline(radius)
    # A flyer keeps the base's feet, folded away: a variant can only add to its base.
    feet = darker(shape["fill"], 0.5)
    for side, x in (("FootL", -0.45), ("FootR", 0.45)):
        made = foot(side, x * radius, radius, feet)
        if flies:
            made["active"] = False
        put_child(sprite, made)
    if name in BOSSES:
        put_child(sprite, crown(radius))
    body["components"] = [c for c in body["components"] if c["type"] not in ("Animator", "HitRecoil")]
    body["components"] += [RECOIL, {"type": "HitRecoil"}]
