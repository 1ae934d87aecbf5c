"""The dressing of the fight's templates: icons and gradients on weapons, pieces, cells and enemies, a
shadow under each enemy that stays on the ground while the body bobs, outlined damage numbers, trails
behind projectiles."""
import json
import pathlib

from colour_safe import give_enemy_safe_colours, give_safe_colours
from creatures import dress_creature
from json_tree import child, component, find, layout_of, put_child
from look import INK, dress_shape, outline_text
from power_look import dress_cell_glow, dress_piece_power
from stage_look import dress_stage_cell
from touch_sizes import fit_price_tag
from variants import expand, variant_file

TEMPLATES = pathlib.Path(__file__).resolve().parents[2] / "assets" / "templates"

WEAPON_ICONS = {"Blaster": "weapon-blaster", "Lancer": "weapon-lancer", "Arc": "weapon-arc",
                "Scatter": "weapon-scatter", "Mortar": "weapon-mortar", "Dynamo": "weapon-dynamo"}
ENEMY_ICONS = {"base": "enemy-grunt", "grunt": "enemy-grunt", "scout": "enemy-scout", "brute": "enemy-brute", "bat": "enemy-bat",
               "wisp": "enemy-wisp", "spitter": "enemy-spitter", "warlord": "boss-warlord",
               "colossus": "boss-colossus", "twins": "boss-twins"}

def ground_shadow(radius):
    return {"name": "Shade", "position": [0, 0.005, -0.12 * radius],
            "components": [{"type": "Shape", "kind": "rounded_box", "size": [1.8 * radius, 0.7 * radius],
                            "corner_radius": 0.35 * radius, "fill": "#1A103040", "layer": 3}]}


# Projectile trails by template: a streak, a long thin line, a jagged arc of sparks, short streaks, smoke
# puffs, sparks. rate per second, lifetime, start and end size, speed, colour.
TRAILS = {
    "projectile_blaster": (70, 0.12, 0.26, 0.04, 0.0, "#F2C14E"),
    "projectile_lancer": (120, 0.28, 0.16, 0.02, 0.0, "#4ECDC4"),
    "projectile_arc": (90, 0.18, 0.12, 0.03, 1.6, "#B9AFFF"),
    "projectile_scatter": (60, 0.09, 0.2, 0.03, 0.0, "#FF8C42"),
    "projectile_mortar": (24, 0.5, 0.16, 0.42, 0.3, "#CFC6D6"),
    "projectile_dynamo": (40, 0.25, 0.1, 0.02, 2.2, "#FFE066"),
    "enemy_shot": (40, 0.15, 0.14, 0.03, 0.0, "#B5E48C"),
}


def trail(stem):
    rate, lifetime, start, end, speed, colour = TRAILS[stem]
    return {"name": "Trail", "components": [{
        "type": "ParticleEffect", "play_on_awake": True, "duration": 1, "loop": True, "burst": 0, "rate": rate,
        "max_particles": 60, "lifetime": lifetime, "speed_min": speed * 0.5, "speed_max": speed, "spread": 180,
        "start_size": start, "end_size": end, "start_color": colour + "C0", "end_color": colour + "00",
        "draw_layer": 5, "draw_order": -1}]}


def death_burst(colour):
    """Ten body-coloured particles when the enemy falls: the effect plays as the fallen body appears."""
    return {"type": "ParticleEffect", "play_on_awake": True, "duration": 0.3, "burst": 10, "lifetime": 0.3,
            "speed_min": 2.0, "speed_max": 3.5, "spread": 180, "start_size": 0.22, "end_size": 0.04,
            "start_color": colour, "end_color": colour[:7] + "00", "draw_layer": 6}


def dress_enemy(name, enemy):
    body = find(enemy, "Body/Sprite")
    shape = component(body, "Shape")
    dress_shape(shape, "mid", ENEMY_ICONS[name], "#FFFFFF")
    shape["glyph_size"] = round(shape["radius"] * 1.25, 3)
    put_child(find(enemy, "Body"), ground_shadow(shape["radius"]))
    # The shadow is a sibling of the sprite, so the walk's bob leaves it on the ground.
    body_node = find(enemy, "Body")
    body_node["children"].sort(key=lambda c: c["name"] != "Shade")
    dead_node = child(enemy, "Dead")
    dead = component(dead_node, "Shape")
    dead["gradient"] = True
    dead_node["components"] = [c for c in dead_node["components"] if c["type"] != "ParticleEffect"]
    dead_node["components"].append(death_burst(shape["fill"]))
    for n in child(enemy, "Numbers").get("children", []):
        text = component(n, "Text")
        text["font_size"] = 0.42
        outline_text(text, INK, 0.04)
    outline_text(component(child(enemy, "Crit"), "Text"), "#7A4A00", 0.04)
    dress_creature(name, enemy, component(enemy, "enemy").get("fly", False))
    give_enemy_safe_colours(enemy, name)


def dress_weapon(name, weapon):
    shape = component(weapon, "Shape")
    dress_shape(shape, "low", WEAPON_ICONS[name], "#FFFFFF")
    shape["glyph_size"] = 0.5
    give_safe_colours(shape, name)


def dress_piece(piece):
    for part in [piece] + piece.get("children", []):
        body = child(part, "Body")
        if body and component(body, "Shape"):
            dress_shape(component(body, "Shape"), "low")
        coin = find(part, "PriceTag/Coin")
        if coin:
            dress_shape(component(coin, "Shape"), "none", "coin", "#FFC23D")
            component(coin, "Shape")["glyph_size"] = 0.3
        tag = child(part, "PriceTag")
        if tag:
            dress_shape(component(tag, "Shape"), "low")
            fit_price_tag(tag)
        if component(part, "itemui"):
            dress_piece_power(part)


def dress_enemy_variant(name, variant, base, dressed_base):
    """Dresses the enemy that the variant file makes of the base, and says that as a variant of the base
    dressed."""
    enemy = expand(variant, base)
    dress_enemy(name, enemy)
    return variant_file(enemy, dressed_base, variant["template"])


def dress_templates(out):
    base = json.loads((TEMPLATES / "enemy_base.json").read_text())
    dressed_base = json.loads(json.dumps(base))
    dress_enemy("base", dressed_base)
    for path in sorted(TEMPLATES.glob("*.json")):
        raw = path.read_text()
        data = json.loads(raw)
        write = layout_of(raw)
        stem = path.stem
        if stem == "enemy_base":
            data = dressed_base
        elif stem.startswith("enemy_") and stem != "enemy_shot":
            data = dress_enemy_variant(stem[len("enemy_"):], data, base, dressed_base)
        elif stem.startswith("weapon_"):
            dress_weapon(data["name"], data)
        elif stem.startswith("piece"):
            dress_piece(data)
        elif stem == "cell":
            shape = component(data, "Shape")
            shape["gradient"] = True
            shape["shadow"] = "low"
            shape["outline"] = "#1A103066"
            dress_stage_cell(data)
            closed = component(child(data, "Closed"), "Shape")
            dress_shape(closed, "none", "lock", "#8A6F5A")
            closed["glyph_size"] = 0.55
            dress_cell_glow(data)
        elif stem.startswith("projectile_") or stem == "enemy_shot":
            for obj in [data] + data.get("children", []):
                shape = component(obj, "Shape")
                if shape and shape.get("kind") == "circle":
                    shape["gradient"] = True
            put_child(data, trail(stem))
        elif stem == "coin_icon":
            image = component(data, "Image")
            image["icon"] = "coin"
            image["color"] = "#FFC23D"
            image["outline_color"] = "#7A5A10"
            image["outline_width"] = 2
        else:
            continue
        out[path] = write(data)
