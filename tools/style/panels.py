"""The pieces of the battle's user interface written whole (rectangles, icons, labels, buttons) and the
dialogs made of them: the sound settings and the credits behind the pause dialog."""
from json_tree import find, put_child
from look import INK, darker


def rect(position, size, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchor_min": list(anchor), "anchor_max": list(anchor), "pivot": [0.5, 0.5],
            "anchored_position": list(position), "size_delta": list(size)}


def icon_image(name, icon, size, colour, position=(0, 0), anchor=(0.5, 0.5)):
    return {"name": name, "components": [
        {"type": "RectTransform", "anchor_min": list(anchor), "anchor_max": list(anchor), "pivot": [0.5, 0.5],
         "anchored_position": list(position), "size_delta": [size, size]},
        {"type": "Image", "icon": icon, "color": colour, "outline_color": INK, "outline_width": 2}]}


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


LOOK = "@/Main Camera/Canvas/Settings#LookSettings"


def stepper_row(field, name, y, target, softer, louder, arg=None):
    """A named setting with a minus and a plus button either side of its level."""
    def press(op):
        call = {"target": target, "op": op}
        return [call | {"arg": arg}] if arg is not None else [call]
    return {"name": field, "components": [rect((0, y), (480, 90))], "children": [
        label("Name", name, (-120, 0), (200, 60), 34, align="left"),
        push_button("Softer", (40, 0), (76, 76), "#4FA3F7", press(softer), text="-", radius=38),
        label("Level", "", (130, 0), (110, 60), 32),
        push_button("Louder", (220, 0), (76, 76), "#4FA3F7", press(louder), text="+", radius=38)]}


def switch_button(name, y, colour, op, icon, text):
    """A wide button that turns a setting on and off; its label says which it is."""
    button = push_button(name, (0, y), (400, 90), colour, [{"target": LOOK, "op": op}], icon=icon)
    button["children"].append(label("Label", text, (30, 0), (320, 80), 32))
    button["children"][0]["components"][0]["anchored_position"] = [-150, 0]
    return button


def look_rows():
    """Text size, motion, vibration and colours, below the sound."""
    return [stepper_row("TextSize", "Text size", 50, LOOK, "smallertext", "largertext"),
            switch_button("Motion", -60, "#9B7BE0", "togglemotion", "motion", "Motion: full"),
            switch_button("Haptics", -170, "#9B7BE0", "togglehaptics", "vibration", "Vibration on"),
            switch_button("Colours", -280, "#9B7BE0", "togglecolours", "colours", "Colours: usual")]


def settings_panel():
    rows = [stepper_row(field, field, 490 - i * 110, SETTINGS, "softer", "louder", i)
            for i, field in enumerate(("Master", "Effects", "Music"))]
    mute = push_button("Mute", (0, 160), (300, 90), "#FFC23D", [{"target": SETTINGS, "op": "togglemute"}],
                       icon="sound-on")
    mute["children"].append(label("Label", "Sound on", (24, 0), (240, 80), 32))
    mute["children"][0]["components"][0]["anchored_position"] = [-110, 0]
    close = push_button("Close", (0, -470), (260, 90), "#57C75E",
                        [{"target": "@/Main Camera/Canvas/Settings#SoundSettings", "op": "set_active", "arg": 0}],
                        text="Done")
    panel = overlay("Settings", (560, 1200), "Settings", "#4FA3F7", rows + [mute] + look_rows() + [close])
    panel["components"].append({"type": "SoundSettings",
                                "mastertext": "@./Card/Master/Level#Text", "effectstext": "@./Card/Effects/Level#Text",
                                "musictext": "@./Card/Music/Level#Text", "mutetext": "@./Card/Mute/Label#Text"})
    panel["components"].append({"type": "LookSettings", "motiontext": "@./Card/Motion/Label#Text",
                                "hapticstext": "@./Card/Haptics/Label#Text",
                                "textsizetext": "@./Card/TextSize/Level#Text",
                                "colourstext": "@./Card/Colours/Label#Text"})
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
