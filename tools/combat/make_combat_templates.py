#!/usr/bin/env python3
"""Writes the fight's templates: the six weapon variants with their projectile pools, their projectiles,
the enemies and the enemy projectile, and points the weapon variants of every piece template at them.
The enemies are one base, enemy_base.json, with a grunt's numbers, and a file for each enemy with what
makes it differ from the base (tools/style/variants.py).

The numbers follow ../shared/content.md: a weapon's pool holds enough projectiles for 5 s of fire at
twice its base rate (three a shot for the shotgun), deck item k upgrades the projectiles with `gunnum`
k + 1, enemies stand on layer 8, player projectiles on 9, enemy projectiles on 10 and the base on 11.
It also declares in scenes/battle.json which of these layers meet: player projectiles the enemies and
the base, enemies the base, enemy projectiles the base, and nothing else, so that a crowd of enemies
or of projectiles is never tested against itself, nor the board's cells and pieces against anything.
Run it after changing a number here, then tools/style/dress_battle.py, and commit what they write.

    tools/combat/make_combat_templates.py            # writes the templates
    tools/combat/make_combat_templates.py --check    # exits 1 naming every template that the two tools
                                                     # would write otherwise
"""
import json
import math
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "style"))
from json_tree import scene_text  # noqa: E402
from variants import variant_file  # noqa: E402

TEMPLATES = pathlib.Path(__file__).resolve().parents[2] / "assets" / "templates"
BATTLE_SCENE = TEMPLATES.parent / "scenes" / "battle.json"
PIECE_TEMPLATES = ["piece.json", "piece_pair_up.json", "piece_pair_down.json", "piece_trio_line.json",
                   "piece_trio_fan.json"]

ENEMY_LAYER, SHOT_LAYER, ENEMY_SHOT_LAYER, BASE_LAYER = 8, 9, 10, 11
MEETING_LAYERS = [[SHOT_LAYER, ENEMY_LAYER], [SHOT_LAYER, BASE_LAYER], [ENEMY_LAYER, BASE_LAYER],
                  [ENEMY_SHOT_LAYER, BASE_LAYER]]
POOL_SECONDS, POOL_RATE_FACTOR = 5, 2

# name, kind, imagespeed, damage, projectile speed, colour, dark colour, glyph
WEAPONS = [
    ("Blaster", "plain", 1.5, 2, 18, "#F2C14E", "#8A6A1E", "*"),
    ("Lancer", "piercing", 0.8, 3, 22, "#4ECDC4", "#1F6F6A", "^"),
    ("Arc", "chaining", 1.0, 2, 20, "#9B8CFF", "#4B3FA8", "~"),
    ("Scatter", "shotgun", 0.7, 1.5, 16, "#FF8C42", "#8F4415", "%"),
    ("Mortar", "bomb", 0.5, 5, 12, "#E05263", "#7A1F2B", "@"),
    ("Dynamo", "dynamite", 0.25, 3, 10, "#7BD389", "#2F7A3C", "!"),
]

# template, hp, speed, radius, fly, has FlyIdle, ranged, colour, dark colour, glyph
ENEMIES = [
    ("grunt", 6, 3, 0.45, False, False, False, "#C0533A", "#5E2517", "o"),
    ("scout", 4, 5, 0.32, False, False, False, "#E8B64A", "#6E5214", "v"),
    ("brute", 20, 2, 0.62, False, False, False, "#8E5B9E", "#3F2447", "M"),
    ("bat", 5, 4, 0.4, True, True, False, "#5C6BC0", "#242C5E", "w"),
    ("wisp", 4, 4.5, 0.36, True, False, False, "#7FD1E8", "#2E6675", "*"),
    ("spitter", 8, 2.5, 0.45, False, False, True, "#6BAF5A", "#2C5423", "s"),
    ("warlord", 120, 1.5, 0.85, False, False, False, "#B23A48", "#4F1018", "W"),
    ("colossus", 250, 1.2, 1.05, False, False, False, "#6D6875", "#2B2830", "C"),
    ("twins", 60, 2, 0.6, False, False, False, "#E07A5F", "#6B2F1E", "T"),
]
BASE_ENEMY = "Enemy"  # the root of enemy_base.json: a grunt in all but its name
ENEMY_SHOT_SPEED = 6
DAMAGE_NUMBERS = 4
# Draw layers of the world: enemies' bodies on 4, projectiles on 5, bursts on 6; what tells the player
# about a hit goes over them all, the bar under the numbers and the critical marker.
MARKS_LAYER = 7
BAR_ORDER, NUMBER_ORDER, CRIT_ORDER = 0, 1, 2
PIECE_LAYER, GAUGE_ORDER = 3, 3


def pool_size(rate, shotgun):
    shots = math.ceil(POOL_SECONDS * POOL_RATE_FACTOR * rate - 1e-9)
    return shots * (3 if shotgun else 1)


def flat_rect(size, position, components, layer, order):
    """A UI rectangle lying on the ground plane, seen from the camera above, drawn on a layer of the world."""
    rect = {"type": "RectTransform", "size_delta": size, "draw_layer": layer, "draw_order": order}
    return {"position": position, "rotation": [90, 0, 0], "components": [rect] + components}


def burst(name, colour, count, size, lifetime, speed):
    return {"name": name, "position": [0, 0.3, 0],
            "components": [{"type": "ParticleEffect", "duration": 0.2, "burst": count, "lifetime": lifetime,
                            "speed_min": speed * 0.5, "speed_max": speed, "spread": 180, "start_size": size,
                            "end_size": size * 0.2, "start_color": colour, "end_color": colour + "00",
                            "draw_layer": 6}]}


# --- projectiles and weapons

def projectile(index, weapon):
    name, kind, rate, damage, speed, colour, dark, _ = weapon
    explosive = kind in ("bomb", "dynamite")
    fields = {"type": "bullet", "gunnum": index + 1, "speed": speed, "damage": damage,
              "piercecount": 2 if kind == "piercing" else 0, "lasercount": 2 if kind == "chaining" else 0,
              "bomb": kind == "bomb", "dynamite": kind == "dynamite"}
    radius = 0.16 if explosive else 0.11
    look = {"type": "Shape", "kind": "circle", "radius": radius, "fill": colour, "outline": dark,
            "outline_width": 0.03, "layer": 5}
    components = [fields, {"type": "SphereCollider", "radius": radius, "trigger": True}]
    # Pools are large and mostly at rest: a plain projectile is one object; an explosive one keeps its
    # body as its first child, which the dynamite hides while it burns.
    children = []
    if not explosive:
        components.append(look)
    else:
        children.append({"name": "Body", "components": [look]})
        fields["bombexpl"] = "@./Explosion#ParticleEffect"
        children.append(explosion(kind, colour))
        components.append({"type": "Animator", "states": [
            {"name": "bombanim", "length": 0.4, "loop": True, "tracks": [
                {"target": "Body", "property": "scale",
                 "keys": [{"time": 0, "value": 1}, {"time": 0.2, "value": 1.3}, {"time": 0.4, "value": 1}]}]}]})
    return {"name": f"{name}Shot", "layer": SHOT_LAYER, "components": components, "children": children}


def explosion(kind, colour):
    """Seen from above: sparks flying out flat and a shock ring as wide as the blast reaches. A bomb bursts
    once; dynamite burns, bursting again at each of its damage ticks, a second apart."""
    dynamite = kind == "dynamite"
    reach = 3 if dynamite else 1.5  # the blast radii of the projectile
    return {"name": "Explosion", "components": [{
        "type": "ParticleEffect", "duration": 1 if dynamite else 0.3, "loop": dynamite, "burst": 16 if dynamite else 30,
        "rate": 20 if dynamite else 0, "lifetime": 0.5, "speed_min": reach * 1.5, "speed_max": reach * 3,
        "shape": "ring", "start_size": 0.35, "end_size": 0.05, "start_color": colour, "end_color": "#FFFFFF00",
        "ring_radius": reach, "ring_width": 0.14, "ring_color": colour + "D0", "draw_layer": 6}]}


def weapon_variant(index, weapon):
    name, kind, rate, _, _, colour, dark, glyph = weapon
    shotgun = kind == "shotgun"
    count = pool_size(rate, shotgun)
    shots = [{"name": f"S{i}", "template": f"$templates/projectile_{name.lower()}.json", "active": False}
             for i in range(count)]
    return {"name": name, "position": [0, 0.02, 0],
            "components": [
                {"type": "Shape", "kind": "circle", "radius": 0.36, "fill": colour, "outline": dark,
                 "outline_width": 0.05, "glyph": glyph, "glyph_color": dark, "glyph_size": 0.42, "layer": 3,
                 "order": 2},
                {"type": "shootitem", "itemnum": index, "itemlevel": 1, "imagespeed": rate, "shotgun": shotgun,
                 "shootimage": "@./Gauge#Image", "bullet": [f"@./S{i}" for i in range(count)]}],
            "children": [
                dict(name="Gauge", **flat_rect([0.66, 0.08], [0, 0.03, -0.27], [
                    {"type": "Image", "color": "#FFE066", "fill_amount": 0, "fill_method": "horizontal"}],
                    PIECE_LAYER, GAUGE_ORDER))] + shots}


# --- enemies

def rig_clips(fly, has_fly_idle, ranged):
    def bob(name, length, loop, keys):
        return {"name": name, "length": length, "loop": loop,
                "tracks": [{"target": "Sprite", "property": "offset", "keys": keys}]}
    clips = []
    if fly:
        wings = lambda name, length: {"name": name, "length": length, "loop": True, "tracks": [
            {"target": "WingL", "property": "rotation",
             "keys": [{"time": 0, "value": [0, -25, 0]}, {"time": length / 2, "value": [0, 25, 0]},
                      {"time": length, "value": [0, -25, 0]}]},
            {"target": "WingR", "property": "rotation",
             "keys": [{"time": 0, "value": [0, 25, 0]}, {"time": length / 2, "value": [0, -25, 0]},
                      {"time": length, "value": [0, 25, 0]}]}]}
        if has_fly_idle:
            clips.append(wings("FlyIdle", 0.5))
        clips.append(wings("FlyMove", 0.3))
    else:
        clips.append(bob("Jump", 0.45, False, [{"time": 0, "value": [0, 0, 0]}, {"time": 0.2, "value": [0, 0.1, 0.35]},
                                               {"time": 0.45, "value": [0, 0, 0]}]))
        clips.append(bob("Walk", 0.4, True, [{"time": 0, "value": [0, 0, 0]}, {"time": 0.2, "value": [0, 0, 0.08]},
                                             {"time": 0.4, "value": [0, 0, 0]}]))
    lunge = 0.12 if ranged else 0.25
    clips.append(bob("Attack", 0.4, True, [{"time": 0, "value": [0, 0, 0]}, {"time": 0.15, "value": [0, 0, -lunge]},
                                           {"time": 0.4, "value": [0, 0, 0]}]))
    return clips


def damage_number(i):
    def rise(name, dx):
        return {"name": name, "length": 0.6, "tracks": [
            {"property": "active", "keys": [{"time": 0, "value": True}, {"time": 0.6, "value": False}]},
            {"property": "offset", "keys": [{"time": 0, "value": [0, 0.2, 0.7]}, {"time": 0.6, "value": [dx, 0.2, 1.5]}]},
            {"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.4, "value": 1}, {"time": 0.6, "value": 0}]}]}
    label = flat_rect([1.0, 0.4], [0, 0.2, 0.7], [
        {"type": "Text", "text": "", "font_size": 0.34, "color": "#FFFFFF"},
        {"type": "Animator", "states": [rise("dmganim", 0), rise("dmganim1", -0.35), rise("dmganim2", 0.35)]}],
        MARKS_LAYER, NUMBER_ORDER)
    return dict(name=f"N{i}", active=False, **label)


def death_puff(radius):
    """Where the enemy fell: a pale cloud that swells and fades in half a second, with a ring of dust; then
    nothing is left of it."""
    dust = {"name": "Dust", "components": [{
        "type": "ParticleEffect", "play_on_awake": True, "duration": 0.2, "burst": 10, "lifetime": 0.45,
        "speed_min": 1.2, "speed_max": 1.8, "shape": "ring", "start_size": 0.28, "end_size": 0.5,
        "start_color": "#E8E2D8B0", "end_color": "#E8E2D800", "ring_radius": radius * 1.8, "ring_width": 0.06,
        "ring_color": "#FFFFFFA0", "draw_layer": 6}]}
    swell = {"type": "Animator", "states": [{"name": "puff", "entry": True, "length": 0.5, "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": 0.5}, {"time": 0.5, "value": 1.6}]},
        {"property": "alpha", "keys": [{"time": 0, "value": 0.85}, {"time": 0.5, "value": 0}]},
        {"property": "active", "keys": [{"time": 0, "value": True}, {"time": 0.5, "value": False}]}]}]}
    return {"name": "Dead", "active": False, "components": [
        {"type": "Shape", "kind": "circle", "radius": radius, "fill": "#F1ECE4", "layer": 4}, swell],
        "children": [dust]}


def hit_flash(fly):
    parts = ["Sprite"] + (["WingL", "WingR"] if fly else [])
    return {"type": "hitflash", "shapes": [f"@./Body/{part}#Shape" for part in parts]}


def enemy(entry):
    name, hp, speed, radius, fly, has_fly_idle, ranged, colour, dark, glyph = entry
    sprite = {"name": "Sprite", "components": [
        {"type": "Shape", "kind": "circle", "radius": radius, "fill": colour, "outline": dark,
         "outline_width": 0.05, "glyph": glyph, "glyph_color": dark, "glyph_size": radius, "layer": 4}]}
    body_children = [sprite]
    if fly:
        for side, x in (("WingL", -1), ("WingR", 1)):
            body_children.append({"name": side, "position": [x * radius * 0.9, 0, 0], "components": [
                {"type": "Shape", "kind": "polygon", "points": [[0, 0], [x * radius, radius * 0.5], [x * radius, -radius * 0.3]],
                 "fill": dark, "layer": 4, "order": -1}]})
    rig = {"type": "RigAnimation", "animations": rig_clips(fly, has_fly_idle, ranged)}
    if fly and not has_fly_idle:
        rig.update(start_animation="FlyMove", start_loop=True)
    fields = {"type": "enemy", "bodies": ["@./Body", "@./Dead"], "hpslider": "@./HpBar#Slider",
              "dmgtxts": [f"@./Numbers/N{i}#Text" for i in range(DAMAGE_NUMBERS)], "crit": "@./Crit",
              "glow": "@./Glow#ParticleEffect", "hitp": "@./Hit#ParticleEffect", "hp": hp, "speed": speed,
              "fly": fly}
    if ranged:
        fields["projectile"] = "$templates/enemy_shot.json"
    crit_state = {"name": "crit", "length": 0.5, "tracks": [
        {"property": "active", "keys": [{"time": 0, "value": True}, {"time": 0.5, "value": False}]},
        {"property": "scale", "keys": [{"time": 0, "value": 0.4}, {"time": 0.15, "value": 1.3}, {"time": 0.5, "value": 1}]}]}
    return {"name": name.capitalize(), "layer": ENEMY_LAYER,
            "components": [fields, {"type": "SphereCollider", "radius": radius, "trigger": True},
                           {"type": "PathAgent", "speed": speed}, hit_flash(fly)],
            "children": [
                {"name": "Body", "components": [rig], "children": body_children},
                death_puff(radius),
                dict(name="HpBar", active=False, **flat_rect([radius * 2.2, 0.12], [0, 0.1, radius + 0.25], [
                    {"type": "Slider", "value": 1, "background": "#2B2B33", "fill_color": "#E63946", "corner_radius": 0.05}],
                    MARKS_LAYER, BAR_ORDER)),
                {"name": "Numbers", "children": [damage_number(i) for i in range(DAMAGE_NUMBERS)]},
                dict(name="Crit", active=False, **flat_rect([1.2, 0.4], [0, 0.25, radius + 0.6], [
                    {"type": "Text", "text": "CRIT!", "font_size": 0.4, "color": "#FFD166"},
                    {"type": "Animator", "states": [crit_state]}], MARKS_LAYER, CRIT_ORDER)),
                dict(burst("Glow", "#FFFFFF", 6, radius * 0.8, 0.2, 1.0)),
                dict(burst("Hit", colour, 10, 0.14, 0.35, 3.0)),
            ]}


def enemy_shot():
    return {"name": "EnemyShot", "layer": ENEMY_SHOT_LAYER,
            "components": [{"type": "bulletenemy", "speed": ENEMY_SHOT_SPEED},
                           {"type": "SphereCollider", "radius": 0.15, "trigger": True}],
            "children": [{"name": "Body", "components": [
                {"type": "Shape", "kind": "circle", "radius": 0.15, "fill": "#B5E48C", "outline": "#2C5423",
                 "outline_width": 0.03, "layer": 5}]}]}


# --- writing

def write(name, data):
    (TEMPLATES / name).write_text(json.dumps(data, indent=1) + "\n")


def point_pieces_at_weapons():
    def visit(node):
        if node.get("name") == "Weapons" and len(node.get("children", [])) == len(WEAPONS):
            node["children"] = [{"name": w[0], "template": f"$templates/weapon_{w[0].lower()}.json", "active": False}
                                for w in WEAPONS]
            return
        for child in node.get("children", []):
            visit(child)
    for file in PIECE_TEMPLATES:
        path = TEMPLATES / file
        data = json.loads(path.read_text())
        visit(data)
        path.write_text(json.dumps(data, indent=1) + "\n")


def declare_collision_layers():
    """Puts the base on its layer and the layer matrix on the battle controller's object."""
    scene = json.loads(BATTLE_SCENE.read_text())
    objects = scene["objects"]
    at = next(i for i, o in enumerate(objects) if o["name"] == "Base")
    base = {key: value for key, value in objects[at].items() if key != "layer"}
    objects[at] = {"name": base.pop("name"), "tag": base.pop("tag"), "layer": BASE_LAYER, **base}
    battle = next(o for o in objects if o["name"] == "Battle")
    settings = {"type": "PhysicsSettings", "meeting_layer_pairs": MEETING_LAYERS}
    components = [c for c in battle["components"] if c["type"] != "PhysicsSettings"]
    battle["components"] = components + [settings]
    BATTLE_SCENE.write_text(scene_text(scene) + "\n")


def write_all():
    for index, weapon in enumerate(WEAPONS):
        write(f"projectile_{weapon[0].lower()}.json", projectile(index, weapon))
        write(f"weapon_{weapon[0].lower()}.json", weapon_variant(index, weapon))
    base = dict(enemy(ENEMIES[0]), name=BASE_ENEMY)
    write("enemy_base.json", base)
    for entry in ENEMIES:
        variant = variant_file(enemy(entry), base, "$templates/enemy_base.json")
        (TEMPLATES / f"enemy_{entry[0]}.json").write_text(scene_text(variant) + "\n")
    write("enemy_shot.json", enemy_shot())
    point_pieces_at_weapons()
    declare_collision_layers()


def check():
    """Runs this tool and the dressing on a copy of the templates and compares what they write."""
    root = TEMPLATES.parents[1]
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch)
        for folder in ("tools/combat", "tools/style", "assets/templates", "assets/scenes"):
            shutil.copytree(root / folder, copy / folder)
        for tool in ("tools/combat/make_combat_templates.py", "tools/style/dress_battle.py"):
            subprocess.run([sys.executable, str(copy / tool)], check=True)
        written = sorted((copy / "assets" / "templates").glob("*.json")) + [copy / "assets" / "scenes" / "battle.json"]
        stale = [path.relative_to(copy / "assets") for path in written
                 if not (root / "assets" / path.relative_to(copy / "assets")).exists()
                 or path.read_text() != (root / "assets" / path.relative_to(copy / "assets")).read_text()]
    for name in stale:
        print("assets/%s is not what tools/combat/make_combat_templates.py and tools/style/dress_battle.py"
              " write; run them and commit" % name)
    return 1 if stale else 0


if __name__ == "__main__":
    if "--check" in sys.argv[1:]:
        sys.exit(check())
    write_all()
