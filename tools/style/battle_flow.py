"""The battle's flow on screen: the speed button's state, the tutorial's captions, the defeat panel's
Retry and the question before leaving a battle. Each is a function of its own, run after the rest of
the dressing."""
from json_tree import component, find
from look import outline_text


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


def dress_battle_flow(scene_objects):
    camera = scene_objects[0]
    show_speed_state(camera)
