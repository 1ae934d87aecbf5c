"""The battle's flow on screen: the speed button's state, the tutorial's captions, the defeat panel's
Retry and the question before leaving a battle. Each is a function of its own, run after the rest of
the dressing."""
from json_tree import component, find, put_child
from look import INK, outline_text
from panels import icon_image, label, overlay, push_button, rect

HUD = "@/Main Camera#ingame"


def show_speed_state(camera):
    """The speed button shows the speed it runs at: its icon to the left, "1x" or "1.5x" beside it."""
    speed = find(camera, "Canvas/Speed")
    find(speed, "Icon")["components"][0].update({"anchored_position": [-26, 0], "size_delta": [32, 32]})
    label = find(speed, "Label")
    label["components"][0].update({"anchored_position": [16, 0], "size_delta": [64, 72]})
    text = component(label, "Text")
    text.update({"text": "1x", "font_size": 26, "color": "#FFFFFF"})
    outline_text(text, "#2B2340", 2)
    component(camera, "ingame")["speedtxt"] = "@./Canvas/Speed/Label#Text"


def tutorial_caption():
    """One line in plain words over the board, on a dark strip that keeps it readable on every stage."""
    label = {"name": "Label", "components": [
        rect((0, 0), (640, 64)),
        {"type": "Text", "text": "", "font_size": 26, "color": "#FFFFFF", "outline_color": INK,
         "outline_width": 2}]}
    return {"name": "Caption", "active": False, "components": [
        # From the middle, as the board is: a taller screen moves the bars, never the board.
        rect((0, -12), (680, 76)) | {"pivot": [0.5, 1]},
        {"type": "Image", "shape": "rounded", "color": "#2B2340E0", "corner_radius": 22,
         "outline_color": "#FFE066", "outline_width": 3, "shadow": "low"}], "children": [label]}


def tutorial_pointer():
    """The hand: a fingertip with a ring that beats, kept over the world's Hand, whose animations move it."""
    ring = {"name": "Ring", "components": [
        rect((0, 0), (84, 84)),
        {"type": "Image", "shape": "circle", "color": "#FFE06600", "outline_color": "#FFE066", "outline_width": 5},
        {"type": "Animator", "states": [
            {"name": "beat", "entry": True, "loop": True, "length": 0.8,
             "tracks": [{"property": "scale", "keys": [{"time": 0, "value": 0.7}, {"time": 0.8, "value": 1.3}]}]}]}]}
    tip = {"name": "Tip", "components": [
        rect((0, 0), (48, 48)),
        {"type": "Image", "shape": "circle", "color": "#FFFFFF", "outline_color": INK, "outline_width": 3,
         "gradient": True, "shadow": "mid"}]}
    marker = {"name": "Marker", "active": False, "components": [rect((0, 0), (84, 84))], "children": [ring, tip]}
    return {"name": "Pointer", "components": [rect((0, 0), (84, 84)),
                                              {"type": "ScreenFollow", "target": "@/Hand"}], "children": [marker]}


def guide_canvas(camera):
    """The tutorial's own canvas, drawn over every other: its caption and its hand. The HUD puts it away
    when the battle ends, so that it never covers the panels."""
    put_child(camera, {"name": "Guide", "components": [{"type": "Canvas", "sort_order": 10}],
                       "children": [tutorial_caption(), tutorial_pointer()]})
    component(camera, "ingame")["guide"] = "@./Guide"


def quiet_world_hand(scene_objects):
    """The world's Hand only carries the animations; the guide's canvas draws it."""
    hand = next(o for o in scene_objects if o["name"] == "Hand")
    hand["components"] = [c for c in hand["components"] if c["type"] != "Shape"]


def tutorial_cell_glow(scene_objects):
    """The cell the tutorial opens glows, as the caption says, until the piece is on it."""
    glow = {"name": "TutorialGlow", "active": False, "position": [0, 0.04, 0], "components": [
        {"type": "Shape", "kind": "hex", "radius": 0.72, "fill": "#FFE06655", "outline": "#FFE066",
         "outline_width": 0.12, "layer": 1, "order": 3},
        {"type": "Animator", "states": [
            {"name": "glow", "entry": True, "loop": True, "length": 0.8,
             "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0.4}, {"time": 0.4, "value": 1},
                                                       {"time": 0.8, "value": 0.4}]}]}]}]}
    names = [o["name"] for o in scene_objects]
    if "TutorialGlow" in names:
        scene_objects[names.index("TutorialGlow")] = glow
    else:
        scene_objects.insert(names.index("LandingMarker") + 1, glow)
    battle = next(o for o in scene_objects if o["name"] == "Battle")
    tutorial = component(battle, "tutactivate")
    tutorial["caption"] = "@/Main Camera/Guide/Caption"
    tutorial["cellglow"] = "@/TutorialGlow"


def panel_button(name, x, colour, text_colour, icon, text, onclick, key):
    """A button of an end panel: its icon to the left of its word."""
    button = push_button(name, (x, -150), (220, 96), colour, onclick)
    button["components"][2]["key"] = key
    word = label("Label", text, (22, 0), (150, 96), 40, text_colour)
    component(word, "Text").update({"outline_width": 0})
    button["children"] = [icon_image("Icon", icon, 44, "#FFFFFF", (-66, 0)), word]
    return button


def defeat_retry(canvas):
    """Beside Menu, Retry plays the same level again. Menu stays the card's first button: the auto-player
    goes back to the menu by it."""
    card = find(canvas, "Defeat/Card")
    menu = panel_button("Menu", 124, "#4ECDC4", "#10302E", "menu", "Menu",
                        [{"target": HUD, "op": "mainscene"}], "Return")
    retry = panel_button("Retry", -124, "#7BD389", "#173A19", "play", "Retry",
                         [{"target": HUD, "op": "retry"}], "R")
    put_child(card, menu)
    put_child(card, retry)


def pop_in(row, delay):
    """A reward row grows in after the panel shows, one row after another."""
    row["components"] = [c for c in row["components"] if c["type"] != "Animator"]
    row["components"].append({"type": "Animator", "states": [
        {"name": "popin", "entry": True, "length": delay + 0.3,
         "tracks": [{"property": "scale", "keys": [{"time": 0, "value": 0}, {"time": delay, "value": 0},
                                                   {"time": delay + 0.2, "value": 1.15},
                                                   {"time": delay + 0.3, "value": 1}]}]}]})


def row_plate(row):
    """A darker plate under a reward row, drawn first, a little larger than the row."""
    plate = {"name": "Plate", "components": [
        rect((0, 0), (500, 78)),
        {"type": "Image", "shape": "rounded", "color": "#1B1C2C", "corner_radius": 22,
         "outline_color": "#3C3E5A", "outline_width": 2}]}
    row["children"] = [plate] + [c for c in row["children"] if c["name"] != "Plate"]


def reward_rows(canvas):
    """What the battle paid, icon and amount on a plate, each row popping in; amounts outlined like the
    counters."""
    for panel, rows in (("Victory", ("Keys", "Gems")), ("Defeat", ("Gems",))):
        for i, name in enumerate(rows):
            row = find(canvas, panel + "/Card/" + name)
            row_plate(row)
            pop_in(row, 0.25 + 0.2 * i)
            outline_text(component(find(row, "Amount"), "Text"), "#7A4A00", 3)


def leave_question(camera):
    """Leaving a battle from the pause dialog asks once, over the dialog: Yes leaves, No goes back to it."""
    canvas = find(camera, "Canvas")
    component(find(canvas, "Quit/Card/Menu"), "Button")["onclick"] = [{"target": HUD, "op": "askleave"}]
    warning = label("Warning", "Its rewards are lost.", (0, 50), (480, 80), 38)
    yes = push_button("Yes", (-120, -90), (200, 96), "#F25F5C", [{"target": HUD, "op": "mainscene"}], text="Yes")
    no = push_button("No", (120, -90), (200, 96), "#7BD389", [{"target": HUD, "op": "stay"}], text="No")
    yes["components"][2]["key"] = "Return"
    no["components"][2]["key"] = "Escape"
    question = overlay("Leave", (560, 420), "Leave the battle?", "#F25F5C", [warning, yes, no])
    card = question["children"][0]
    # Where the pause dialog's card is, so that it covers it whole.
    card["components"][0]["anchored_position"] = [0, 40]
    # The HUD plays it each time it asks; the battle is paused, so it runs on the real clock.
    card["components"].append({"type": "Animator", "unscaled_time": True, "states": [
        {"name": "pop", "length": 0.2,
         "tracks": [{"property": "scale", "keys": [{"time": 0, "value": 0.85}, {"time": 0.12, "value": 1.05},
                                                   {"time": 0.2, "value": 1}]}]}]})
    put_child(canvas, question)
    component(camera, "ingame")["leave"] = "@./Canvas/Leave"


def dress_battle_flow(scene_objects):
    camera = scene_objects[0]
    show_speed_state(camera)
    defeat_retry(find(camera, "Canvas"))
    reward_rows(find(camera, "Canvas"))
    leave_question(camera)
    guide_canvas(camera)
    quiet_world_hand(scene_objects)
    tutorial_cell_glow(scene_objects)
