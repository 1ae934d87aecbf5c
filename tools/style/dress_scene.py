"""The dressing of the battle scene: a lane with a road, verge and decorations, a fort for the base, the
chest, the buttons, counters, cards and panels of the canvas, and the pause dialog's two panels."""
import json
import pathlib

from json_tree import child, component, find, put_child, scene_text
from look import INK, button, darker, disabled_look, dress_shape, outline_text
from battle_flow import dress_battle_flow
from fight_hud import dress_fight_hud
from power_look import dress_core_connectors, dress_landing_power
from stage_look import dress_stage_fort, dress_stage_lane
from panels import dress_pause_dialog, icon_image, rect
from replay_buttons import dress_replay_buttons
from touch_sizes import fit_canvas

SCENE = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes" / "battle.json"

CARD_ICONS = {"Health": "card-health", "Damage": "card-damage", "Speed": "card-firerate", "Double": "card-multi",
              "Critical": "card-crit", "Coins": "card-coins"}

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


# The strips run from the wall to past the top of the tallest phone's screen; the enemies still enter
# where they always did.
STRIP_LENGTH = 15.0
STRIP_Z = 2.1


def dress_lane(scene_objects):
    lane = next(o for o in scene_objects if o["name"] == "Lane")
    # The verge darkens the stage's background and the road lightens it, so each stage keeps its hue.
    # The verge is two strips beside the road, so that no pixel of the lane is blended twice.
    shape = component(lane, "Shape")
    shape["fill"] = "#1E3A2A00"
    # Opaque, each the stage's background mixed toward its tint: the stage's hue at no blending cost.
    verges = [{"name": "Verge" + side, "position": [x, 0.001, STRIP_Z],
               "components": [{"type": "Shape", "kind": "box", "size": [3.2, STRIP_LENGTH], "fill": "#5C6F4E",
                               "layer": 0, "order": 1},
                              {"type": "StageTint", "tint": "#1E3A2A55"}]} for side, x in (("Left", -4.4), ("Right", 4.4))]
    road = {"name": "Road", "position": [0, 0.001, STRIP_Z],
            "components": [{"type": "Shape", "kind": "box", "size": [5.6, STRIP_LENGTH], "fill": "#D8D2C8",
                            "layer": 0, "order": 1},
                           {"type": "StageTint", "tint": "#D8D2C870"}]}
    edge_left = {"name": "EdgeLeft", "position": [-2.85, 0.002, STRIP_Z],
                 "components": [{"type": "Shape", "kind": "box", "size": [0.18, STRIP_LENGTH], "fill": "#FFFFFF50",
                                 "layer": 0, "order": 2}]}
    edge_right = dict(edge_left, name="EdgeRight", position=[2.85, 0.002, STRIP_Z])
    decorations = {"name": "Decorations", "position": [0, 0.002, -6.9], "children": lane_decorations()}
    dress_stage_lane(verges, road, decorations["children"])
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
    dress_stage_fort(base, merlons, child(base, "Tower"))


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
    disabled_look(component(fight, "Button"))
    reroll = find(canvas, "BuildPanel/Reroll")
    disabled_look(component(reroll, "Button"))
    # Greyed while the coins do not cover a reroll.
    reroll["components"] = [c for c in reroll["components"] if c["type"] != "RerollGate"]
    reroll["components"].append({"type": "RerollGate", "starter": "@/Battle#starter"})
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


def dress_scene(out):
    scene = json.loads(SCENE.read_text())
    objects = scene["objects"]
    dress_lane(objects)
    dress_base(objects)
    dress_chest(objects)
    dress_canvas(find(objects[0], "Canvas"))
    slide_in(find(objects[0], "Canvas/Cards"))
    dress_pause_dialog(find(objects[0], "Canvas"))
    dress_replay_buttons(find(objects[0], "Canvas"))
    dress_fight_hud(find(objects[0], "Canvas"))
    fit_canvas(find(objects[0], "Canvas"))
    marker = next(o for o in objects if o["name"] == "LandingMarker")
    glow(marker)
    dress_landing_power(marker)
    hex_root = next(o for o in objects if o["name"] == "Hex")
    for c in hex_root.get("children", []):
        body = child(c, "Body")
        if body and component(body, "Shape"):
            dress_shape(component(body, "Shape"), "low")
        if component(c, "itemui"):
            dress_core_connectors(c)
    dress_battle_flow(objects)
    out[SCENE] = scene_text(scene) + "\n"
