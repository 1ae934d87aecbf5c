#!/usr/bin/env python3
"""Gives the battle scene and the fight's templates the look of docs/style.md: icons in place of glyphs,
gradients and shadows on pieces, cells, enemies, buttons and panels, rims in the darker shade, outlined
numbers, a lane with a road, verge and decorations, a fort for the base, a shadow under each enemy that
stays on the ground while the body bobs.

It touches only fields of look (colours, icons, gradients, shadows, outlines, decoration objects), so a
template that tools/combat or tools/levels writes again is dressed again by running this after it. It is
idempotent: a second run changes nothing.

    tools/style/dress_battle.py            # dresses the files in place
    tools/style/dress_battle.py --check    # exits 1 naming every file that is not dressed
"""
import json
import pathlib
import sys

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
TEMPLATES = ASSETS / "templates"
SCENE = ASSETS / "scenes" / "battle.json"

WEAPON_ICONS = {"Blaster": "weapon-blaster", "Lancer": "weapon-lancer", "Arc": "weapon-arc",
                "Scatter": "weapon-scatter", "Mortar": "weapon-mortar", "Dynamo": "weapon-dynamo"}
ENEMY_ICONS = {"grunt": "enemy-grunt", "scout": "enemy-scout", "brute": "enemy-brute", "bat": "enemy-bat",
               "wisp": "enemy-wisp", "spitter": "enemy-spitter", "warlord": "boss-warlord",
               "colossus": "boss-colossus", "twins": "boss-twins"}
CARD_ICONS = {"Health": "card-health", "Damage": "card-damage", "Speed": "card-firerate", "Double": "card-multi",
              "Critical": "card-crit", "Coins": "card-coins"}
INK = "#2B2340"


def hex_to_rgb(text):
    text = text.lstrip("#")
    return [int(text[i:i + 2], 16) for i in (0, 2, 4)], text[6:8]


def darker(colour, factor=0.62):
    rgb, alpha = hex_to_rgb(colour)
    return "#" + "".join("%02X" % round(c * factor) for c in rgb) + alpha.upper()


def component(obj, kind):
    for c in obj.get("components", []):
        if c["type"] == kind:
            return c
    return None


def child(obj, name):
    for c in obj.get("children", []):
        if c["name"] == name:
            return c
    return None


def find(obj, path):
    for name in path.split("/"):
        obj = child(obj, name) if obj else None
    return obj


def put_child(obj, new):
    """Adds `new` as the last child, or replaces the child of its name where it is."""
    children = obj.setdefault("children", [])
    for i, c in enumerate(children):
        if c["name"] == new["name"]:
            children[i] = new
            return
    children.append(new)


def dress_shape(shape, depth, icon=None, icon_colour="#FFFFFF"):
    shape["gradient"] = True
    shape["shadow"] = depth
    if icon:
        shape.pop("glyph", None)
        shape["icon"] = icon
        shape["glyph_color"] = icon_colour


def outline_text(text, colour=INK, width=3):
    text["outline_color"] = colour
    text["outline_width"] = width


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


def dress_weapon(name, weapon):
    shape = component(weapon, "Shape")
    dress_shape(shape, "low", WEAPON_ICONS[name], "#FFFFFF")
    shape["glyph_size"] = 0.5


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


def layout_of(raw):
    """Writes a value the way `raw` was written, so that a dressed file differs only where it is dressed."""
    data = json.loads(raw)
    if json.dumps(data, indent=1) + "\n" == raw:
        return lambda value: json.dumps(value, indent=1) + "\n"
    return lambda value: scene_text(value) + "\n"


def dress_templates(out):
    for path in sorted(TEMPLATES.glob("*.json")):
        raw = path.read_text()
        data = json.loads(raw)
        write = layout_of(raw)
        stem = path.stem
        if stem.startswith("enemy_") and stem != "enemy_shot":
            dress_enemy(stem[len("enemy_"):], data)
        elif stem.startswith("weapon_"):
            dress_weapon(data["name"], data)
        elif stem.startswith("piece"):
            dress_piece(data)
        elif stem == "cell":
            shape = component(data, "Shape")
            shape["gradient"] = True
            shape["shadow"] = "low"
            # The board of each stage is its background, darker.
            shape["outline"] = "#1A103066"
            data["components"] = [c for c in data["components"] if c["type"] != "StageTint"]
            data["components"].append({"type": "StageTint", "tint": "#1A103070"})
            closed = component(child(data, "Closed"), "Shape")
            dress_shape(closed, "none", "lock", "#8A6F5A")
            closed["glyph_size"] = 0.55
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


def button(image, depth="mid"):
    image["gradient"] = True
    image["shadow"] = depth
    image["outline_color"] = darker(image["color"])
    image["outline_width"] = 3
    image["corner_radius"] = 16


def icon_image(name, icon, size, colour, position=(0, 0), anchor=(0.5, 0.5)):
    return {"name": name, "components": [
        {"type": "RectTransform", "anchor_min": list(anchor), "anchor_max": list(anchor), "pivot": [0.5, 0.5],
         "anchored_position": list(position), "size_delta": [size, size]},
        {"type": "Image", "icon": icon, "color": colour, "outline_color": INK, "outline_width": 2}]}


def lane_decorations():
    """Bushes and stones on the verge, never on the road; fixed, so every run shows the same lane."""
    spots = [(-5.2, 10.6, 0.32), (-4.4, 8.1, 0.22), (-5.5, 5.9, 0.26), (-4.6, 3.2, 0.3), (-5.3, 2.2, 0.18),
             (4.7, 11.0, 0.26), (5.4, 8.7, 0.3), (4.5, 6.6, 0.2), (5.2, 4.4, 0.28), (4.6, 2.4, 0.22),
             (-4.2, 11.8, 0.18), (4.1, 9.6, 0.16), (-4.0, 5.0, 0.16), (4.2, 3.4, 0.14)]
    children = []
    for i, (x, z, r) in enumerate(spots):
        children.append({"name": "Bush%d" % i, "position": [x, 0.0, z],
                         "components": [{"type": "Shape", "kind": "circle", "radius": r, "fill": "#00000030",
                                         "gradient": True, "layer": 0, "order": 3}]})
    return children


def dress_lane(scene_objects):
    lane = next(o for o in scene_objects if o["name"] == "Lane")
    # The verge darkens the stage's background and the road lightens it, so each stage keeps its hue.
    # The verge is two strips beside the road, so that no pixel of the lane is blended twice.
    shape = component(lane, "Shape")
    shape["fill"] = "#1E3A2A00"
    # Opaque, each the stage's background mixed toward its tint: the stage's hue at no blending cost.
    verges = [{"name": "Verge" + side, "position": [x, 0.001, 0],
               "components": [{"type": "Shape", "kind": "box", "size": [3.2, 10.8], "fill": "#5C6F4E",
                               "layer": 0, "order": 1},
                              {"type": "StageTint", "tint": "#1E3A2A55"}]} for side, x in (("Left", -4.4), ("Right", 4.4))]
    road = {"name": "Road", "position": [0, 0.001, 0],
            "components": [{"type": "Shape", "kind": "box", "size": [5.6, 10.8], "fill": "#D8D2C8",
                            "layer": 0, "order": 1},
                           {"type": "StageTint", "tint": "#D8D2C870"}]}
    edge_left = {"name": "EdgeLeft", "position": [-2.85, 0.002, 0],
                 "components": [{"type": "Shape", "kind": "box", "size": [0.18, 10.8], "fill": "#FFFFFF50",
                                 "layer": 0, "order": 2}]}
    edge_right = dict(edge_left, name="EdgeRight", position=[2.85, 0.002, 0])
    decorations = {"name": "Decorations", "position": [0, 0.002, -6.9], "children": lane_decorations()}
    for c in verges + [road, edge_left, edge_right, decorations]:
        put_child(lane, c)


def dress_base(scene_objects):
    base = next(o for o in scene_objects if o["name"] == "Base")
    shape = component(base, "Shape")
    shape.update({"fill": "#8C6E54", "outline": "#4A3A2C", "outline_width": 0.08, "gradient": True,
                  "shadow": "mid"})
    merlons = []
    for i in range(13):
        x = -6 + 0.5 + i * (11 / 12)
        merlons.append({"name": "Merlon%d" % i, "position": [round(x, 3), 0.01, 0.62],
                        "components": [{"type": "Shape", "kind": "rounded_box", "size": [0.55, 0.36],
                                        "corner_radius": 0.06, "fill": "#A3846A", "outline": "#4A3A2C",
                                        "outline_width": 0.05, "gradient": True, "layer": 1, "order": 1}]})
    put_child(base, {"name": "Merlons", "children": merlons})
    put_child(base, {"name": "Tower", "position": [-5.25, 0.02, -0.05],
                     "components": [{"type": "Shape", "kind": "circle", "radius": 0.62, "fill": "#A3846A",
                                     "outline": "#4A3A2C", "outline_width": 0.06, "gradient": True,
                                     "shadow": "low", "icon": "base", "glyph_color": "#FFF4DE",
                                     "glyph_size": 0.8, "layer": 1, "order": 2}]})


def dress_chest(scene_objects):
    chest = next(o for o in scene_objects if o["name"] == "Chest")
    shape = component(chest, "Shape")
    shape.update({"gradient": True, "shadow": "mid", "fill": "#C07A3A", "outline": "#4A2C12"})
    shape.pop("glyph", None)
    shape["icon"] = "chest"
    shape["glyph_color"] = "#FFE066"
    shape["glyph_size"] = 0.7
    lid = component(child(chest, "Lid"), "Shape")
    lid["gradient"] = True


def dress_canvas(canvas):
    coin = component(child(canvas, "CoinIcon"), "Image")
    coin.update({"icon": "coin", "color": "#FFC23D", "outline_color": "#7A5A10", "outline_width": 2})
    outline_text(component(child(canvas, "Coins"), "Text"))
    outline_text(component(child(canvas, "WaveLabel"), "Text"))
    outline_text(component(find(canvas, "BaseHealth/Label"), "Text"), "#5A1822", 2)
    for name in ("BuildPanel/Reroll", "BuildPanel/Fight", "Quit/Card/Resume", "Quit/Card/Menu",
                 "Victory/Card/Menu", "Defeat/Card/Menu"):
        button(component(find(canvas, name), "Image"))
    fight = find(canvas, "BuildPanel/Fight")
    component(fight, "Image")["color"] = "#F25F5C"
    button(component(fight, "Image"))
    put_child(fight, icon_image("Icon", "fight", 34, "#FFFFFF", (0, 22)))
    reroll = find(canvas, "BuildPanel/Reroll")
    component(reroll, "Image")["color"] = "#4FA3F7"
    button(component(reroll, "Image"))
    put_child(reroll, icon_image("Icon", "reroll", 30, "#FFFFFF", (0, 20)))
    component(find(reroll, "Label"), "Text")["color"] = "#FFFFFF"
    for name in ("Fight/Label", "Reroll/Label"):
        label = component(find(canvas, "BuildPanel/" + name), "Text")
        outline_text(label, "#2B2340", 2)
        find(canvas, "BuildPanel/" + name)["components"][0]["anchored_position"] = [0, -18]
    for name, icon in (("Pause", "pause"), ("Speed", "speed")):
        control = child(canvas, name)
        image = component(control, "Image")
        image["color"] = "#4FA3F7"
        button(image)
        image["corner_radius"] = 36
        put_child(control, icon_image("Icon", icon, 40, "#FFFFFF"))
        label = component(child(control, "Label"), "Text")
        label["color"] = "#FFFFFF00"
    help_image = component(child(canvas, "Help"), "Image")
    button(help_image)
    meter = find(canvas, "CardMeter")
    component(meter, "Image").update({"color": "#3A2F5CE6", "corner_radius": 24, "shadow": "low"})
    icon = component(child(meter, "Icon"), "Image")
    icon.update({"icon": "card", "color": "#9B8CFF", "outline_color": INK, "outline_width": 2})
    for name in ("Wave", "Boss", "Coins"):
        button(component(find(canvas, "Warnings/" + name), "Image"))
    for name, icon_id in CARD_ICONS.items():
        card = find(canvas, "Cards/List/" + name)
        image = component(card, "Image")
        image.update({"gradient": True, "shadow": "mid", "corner_radius": 16})
        badge = child(card, "Badge")
        badge_image = component(badge, "Image")
        badge_image.update({"gradient": True, "outline_color": darker(badge_image["color"]), "outline_width": 4})
        put_child(badge, icon_image("Icon", icon_id, 70, "#FFFFFF"))
    outline_text(component(find(canvas, "Cards/Title"), "Text"), "#7A4A00", 3)
    for panel in ("Quit", "Victory", "Defeat"):
        card = component(find(canvas, panel + "/Card"), "Image")
        card.update({"gradient": True, "shadow": "high", "corner_radius": 28, "outline_color": "#C9A77A",
                     "outline_width": 4})
        title = find(canvas, panel + "/Card/Title")
        if title:
            outline_text(component(title, "Text"), INK, 4)
        ribbon_colour = {"Victory": "#57C75E", "Defeat": "#F25F5C"}.get(panel)
        if title and ribbon_colour:
            card_node = find(canvas, panel + "/Card")
            height = card_node["components"][0]["size_delta"][1]
            width = card_node["components"][0]["size_delta"][0]
            ribbon = {"name": "Ribbon", "components": [
                rect((0, height / 2), (width - 80, 80)),
                {"type": "Image", "shape": "rounded", "color": ribbon_colour, "gradient": True,
                 "corner_radius": 20, "outline_color": darker(ribbon_colour), "outline_width": 3,
                 "shadow": "low"}]}
            card_node["children"] = [ribbon] + [c for c in card_node["children"] if c["name"] != "Ribbon"]
            title["components"][0]["anchored_position"] = [0, height / 2]
            component(title, "Text")["color"] = "#FFFFFF"
            component(title, "Text")["font_size"] = 56
            emblem = icon_image("Emblem", panel.lower(), 96, "#FFC23D" if panel == "Victory" else "#C9C3D6",
                                (0, height / 2 - 110))
            put_child(card_node, emblem)
    for panel, rows in (("Victory", {"Keys": "key", "Gems": "gem"}), ("Defeat", {"Gems": "gem"})):
        for row, icon_id in rows.items():
            image = component(find(canvas, panel + "/Card/" + row + "/Icon"), "Image")
            colour = "#FFC23D" if icon_id == "key" else "#5CE1E6"
            image.update({"icon": icon_id, "color": colour, "outline_color": INK, "outline_width": 2})


def scene_text(value, column=0, width=118):
    """The scene file's own layout: what fits on a line stays on it, the rest aligned under its opener."""
    flat = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or not value or column + len(flat) <= width:
        return flat
    pad = " " * (column + 1)
    if isinstance(value, dict):
        parts = []
        for key, item in value.items():
            head = json.dumps(key, ensure_ascii=False) + ": "
            parts.append(head + scene_text(item, column + 1 + len(head), width))
        return "{" + (",\n" + pad).join(parts) + "}"
    return "[" + (",\n" + pad).join(scene_text(item, column + 1, width) for item in value) + "]"


def slide_in(panel):
    """The card panel slides up from below the screen in 0.35 with an overshoot."""
    animator = component(panel, "Animator")
    for state in animator["states"]:
        if state["name"] == "pagescale":
            state["length"] = 0.35
            state["tracks"] = [
                {"property": "active", "keys": [{"time": 0, "value": True}]},
                {"property": "scale", "keys": [{"time": 0, "value": 1}]},
                {"property": "offset", "keys": [{"time": 0, "value": [0, -1400, 0]},
                                                {"time": 0.25, "value": [0, 40, 0]},
                                                {"time": 0.35, "value": [0, 0, 0]}]}]


def glow(marker):
    """The landing marker of a valid drop pulses twice a second."""
    marker["components"] = [c for c in marker["components"] if c["type"] != "Animator"]
    marker["components"].append({"type": "Animator", "states": [
        {"name": "glow", "entry": True, "loop": True, "length": 0.5,
         "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0.5}, {"time": 0.25, "value": 1},
                                                   {"time": 0.5, "value": 0.5}]}]}]})
    shape = component(marker, "Shape")
    shape.update({"fill": "#FFFFFF55", "outline": "#FFF4DE", "outline_width": 0.1})


def rect(position, size, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchor_min": list(anchor), "anchor_max": list(anchor), "pivot": [0.5, 0.5],
            "anchored_position": list(position), "size_delta": list(size)}


def label(name, text, position, size, font_size, colour="#FFFFFF", align="center"):
    return {"name": name, "components": [rect(position, size),
                                         {"type": "Text", "text": text, "font_size": font_size, "color": colour,
                                          "align": align, "outline_color": INK, "outline_width": 2}]}


def push_button(name, position, size, colour, onclick, text=None, icon=None, radius=16):
    children = []
    if icon:
        children.append(icon_image("Icon", icon, min(size) * 0.55, "#FFFFFF"))
    if text:
        children.append(label("Label", text, (0, 0), size, 32))
    return {"name": name, "components": [
        rect(position, size),
        {"type": "Image", "shape": "rounded", "color": colour, "outline_color": darker(colour), "outline_width": 3,
         "gradient": True, "shadow": "mid", "corner_radius": radius},
        {"type": "Button", "onclick": onclick}], "children": children}


def overlay(name, card_size, title, ribbon, children):
    """A dimmed screen with a panel on it: the panel's face, edge, shadow and a ribbon with its title."""
    card = {"name": "Card", "components": [
        rect((0, 0), card_size),
        {"type": "Image", "shape": "rounded", "color": "#2B2D42", "outline_color": "#C9A77A", "outline_width": 4,
         "gradient": True, "shadow": "high", "corner_radius": 28}],
        "children": [{"name": "Ribbon", "components": [
            rect((0, card_size[1] / 2), (card_size[0] - 80, 64)),
            {"type": "Image", "shape": "rounded", "color": ribbon, "gradient": True, "corner_radius": 20,
             "outline_color": darker(ribbon), "outline_width": 3}],
            "children": [label("Title", title, (0, 0), (card_size[0] - 100, 60), 40)]}] + children}
    return {"name": name, "active": False, "components": [
        rect((0, 0), (0, 0), (0, 0)) | {"anchor_max": [1, 1]},
        {"type": "Image", "shape": "rect", "color": "#000000A0", "blocks_pointer": True}], "children": [card]}


SETTINGS = "@/Main Camera/Canvas/Settings#SoundSettings"
CREDITS_TEXT = ("Icons: Game Icons (game-icons.net)\nby Lorc, Delapouite and the other\nauthors there, CC BY 3.0\n\n"
                "Display font: Fredoka,\nThe Fredoka Project Authors,\nSIL Open Font License 1.1\n\n"
                "Sounds and music: made for\nthe game with its own tool")


def settings_panel():
    rows = []
    for i, (name, field) in enumerate((("Master", "Master"), ("Effects", "Effects"), ("Music", "Music"))):
        y = 220 - i * 110
        rows.append({"name": field, "components": [rect((0, y), (480, 90))], "children": [
            label("Name", name, (-120, 0), (200, 60), 34, align="left"),
            push_button("Softer", (40, 0), (76, 76), "#4FA3F7", [{"target": SETTINGS, "op": "softer", "arg": i}],
                        text="-", radius=38),
            label("Level", "", (130, 0), (110, 60), 32),
            push_button("Louder", (220, 0), (76, 76), "#4FA3F7", [{"target": SETTINGS, "op": "louder", "arg": i}],
                        text="+", radius=38)]})
    mute = push_button("Mute", (0, -130), (300, 90), "#FFC23D", [{"target": SETTINGS, "op": "togglemute"}],
                       icon="sound-on")
    mute["children"].append(label("Label", "Sound on", (24, 0), (240, 80), 32))
    mute["children"][0]["components"][0]["anchored_position"] = [-110, 0]
    close = push_button("Close", (0, -250), (260, 90), "#57C75E",
                        [{"target": "@/Main Camera/Canvas/Settings#SoundSettings", "op": "set_active", "arg": 0}],
                        text="Done")
    panel = overlay("Settings", (560, 680), "Sound", "#4FA3F7", rows + [mute, close])
    panel["components"].append({"type": "SoundSettings",
                                "mastertext": "@./Card/Master/Level#Text", "effectstext": "@./Card/Effects/Level#Text",
                                "musictext": "@./Card/Music/Level#Text", "mutetext": "@./Card/Mute/Label#Text"})
    return panel


def credits_panel():
    text = {"name": "Lines", "components": [rect((0, 10), (500, 520)),
                                            {"type": "Text", "text": CREDITS_TEXT, "font_size": 26,
                                             "color": "#FFFFFF"}]}
    close = push_button("Close", (0, -290), (260, 90), "#57C75E",
                        [{"target": "@/Main Camera/Canvas/Credits#Image", "op": "set_active", "arg": 0}],
                        text="Done")
    return overlay("Credits", (560, 720), "Credits", "#FFC23D", [text, close])


def dress_pause_dialog(canvas):
    card = find(canvas, "Quit/Card")
    put_child(card, push_button("Settings", (-210, 150), (76, 76), "#4FA3F7",
                                [{"target": "@/Main Camera/Canvas/Settings#SoundSettings", "op": "set_active",
                                  "arg": 1}], icon="settings", radius=38))
    put_child(card, push_button("Credits", (210, 150), (76, 76), "#FFC23D",
                                [{"target": "@/Main Camera/Canvas/Credits#Image", "op": "set_active", "arg": 1}],
                                icon="credits", radius=38))
    put_child(canvas, settings_panel())
    put_child(canvas, credits_panel())


def dress_scene(out):
    scene = json.loads(SCENE.read_text())
    objects = scene["objects"]
    dress_lane(objects)
    dress_base(objects)
    dress_chest(objects)
    dress_canvas(find(objects[0], "Canvas"))
    slide_in(find(objects[0], "Canvas/Cards"))
    dress_pause_dialog(find(objects[0], "Canvas"))
    glow(next(o for o in objects if o["name"] == "LandingMarker"))
    hex_root = next(o for o in objects if o["name"] == "Hex")
    for c in hex_root.get("children", []):
        body = child(c, "Body")
        if body and component(body, "Shape"):
            dress_shape(component(body, "Shape"), "low")
    out[SCENE] = scene_text(scene) + "\n"


def main(argv):
    dressed = {}
    dress_templates(dressed)
    dress_scene(dressed)
    if "--check" in argv:
        stale = [str(path.relative_to(ASSETS.parent)) for path, text in dressed.items() if path.read_text() != text]
        for name in stale:
            print("%s is not dressed as tools/style/dress_battle.py dresses it; run the tool and commit" % name)
        return 1 if stale else 0
    for path, text in dressed.items():
        if path.read_text() != text:
            path.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
