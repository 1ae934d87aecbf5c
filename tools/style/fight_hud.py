"""What the battle's canvas shows of a fight besides the counters: the boss bar across the top of the lane,
what a purchase takes floating away from the coin counter, and the counter's coin catching the coins of
kills."""
from json_tree import child
from look import INK, darker
from panels import label

BOSS_RED = "#E63946"


def top_rect(position, size):
    return {"type": "RectTransform", "anchor_min": [0.5, 1], "anchor_max": [0.5, 1], "pivot": [0.5, 1],
            "anchored_position": list(position), "size_delta": list(size)}


def centred(position, size):
    return {"type": "RectTransform", "anchor_min": [0.5, 0.5], "anchor_max": [0.5, 0.5], "pivot": [0.5, 0.5],
            "anchored_position": list(position), "size_delta": list(size)}


def boss_bar():
    """Hidden until a boss group walks in; it pops in and its fill follows the group's health."""
    face = {"name": "Icon", "components": [
        centred((-158, 0), (56, 56)),
        {"type": "Image", "icon": "boss-warlord", "color": "#FFD166", "outline_color": INK, "outline_width": 2}]}
    name = label("Name", "", (22, 14), (300, 28), 24, align="left")
    bar = {"name": "Bar", "components": [
        centred((22, -12), (300, 18)),
        {"type": "Slider", "value": 1, "background": "#1B1626", "fill_color": BOSS_RED, "corner_radius": 9}]}
    entrance = {"type": "Animator", "states": [{"name": "bossin", "length": 0.35, "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": 0.6}, {"time": 0.2, "value": 1.08},
                                       {"time": 0.35, "value": 1}]}]}]}
    panel = {"name": "Panel", "active": False, "components": [
        centred((0, 0), (400, 64)),
        {"type": "Image", "shape": "rounded", "color": "#2B2D42E6", "outline_color": darker("#C9A77A"),
         "outline_width": 3, "corner_radius": 18, "shadow": "low"}, entrance],
        "children": [face, name, bar]}
    return {"name": "BossBar", "components": [
        top_rect((40, -96), (400, 64)),
        {"type": "bossbar", "starter": "@/Battle#starter", "panel": "@./Panel", "bar": "@./Panel/Bar#Slider",
         "bossname": "@./Panel/Name#Text", "bossicon": "@./Panel/Icon#Image"}], "children": [panel]}


SPENT_LABELS = 3


def spent_label(i):
    """"-N" drifting down from the counter and fading within three quarters of a second."""
    drift = {"name": "float", "length": 0.75, "tracks": [
        {"property": "active", "keys": [{"time": 0, "value": True}, {"time": 0.75, "value": False}]},
        {"property": "offset", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.75, "value": [0, -44, 0]}]},
        {"property": "scale", "keys": [{"time": 0, "value": 0.7}, {"time": 0.12, "value": 1.15},
                                       {"time": 0.25, "value": 1}]},
        {"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.45, "value": 1}, {"time": 0.75, "value": 0}]}]}
    node = label("F%d" % i, "", (56, -4), (120, 44), 34, colour="#FF6B6B", align="left")
    node["active"] = False
    node["components"].append({"type": "Animator", "states": [drift]})
    return node


def coin_float():
    return {"name": "CoinFloat", "components": [
        {"type": "RectTransform", "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1],
         "anchored_position": [84, -20], "size_delta": [180, 60]},
        {"type": "coinfloat", "labels": ["@./F%d#Text" % i for i in range(SPENT_LABELS)]}],
        "children": [spent_label(i) for i in range(SPENT_LABELS)]}


def coin_catch(canvas):
    """The counter's coin swells as a coin icon reaches it."""
    icon = child(canvas, "CoinIcon")
    catch = {"type": "Animator", "states": [{"name": "catch", "length": 0.25, "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.08, "value": 1.35},
                                       {"time": 0.25, "value": 1}]}]}]}
    icon["components"] = [c for c in icon["components"] if c["type"] != "Animator"] + [catch]


def put_under_panels(canvas, new):
    """Adds `new` before the card panel, so that the cards and the dialogs are drawn over it."""
    children = canvas["children"]
    names = [c["name"] for c in children]
    if new["name"] in names:
        children[names.index(new["name"])] = new
    else:
        children.insert(names.index("Cards"), new)


def dress_fight_hud(canvas):
    put_under_panels(canvas, boss_bar())
    put_under_panels(canvas, coin_float())
    coin_catch(canvas)
