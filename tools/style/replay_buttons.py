"""The battle's replay and auto-player buttons: a row under the pause dialog's card (save the replay,
open one, hand play to the auto-player) and a Save replay button under the victory and defeat cards.
The game only asks for these; the window and the page do them (the canvas's FrontendAsks)."""
from json_tree import component, find, put_child
from panels import push_button
from touch_sizes import FINGERTIP

ASKS = "@/Main Camera/Canvas#FrontendAsks"
ROW_WIDTH = 180


RESUME = {"target": "@/Main Camera#ingame", "op": "quitgame"}


def ask_button(name, text, op, position, width=ROW_WIDTH, then=()):
    button = push_button(name, position, (width, FINGERTIP), "#8E7CC3", [{"target": ASKS, "op": op}, *then], text=text)
    component(button["children"][0], "Text")["font_size"] = 26
    return button


def dress_replay_buttons(canvas):
    if not component(canvas, "FrontendAsks"):
        canvas["components"].append({"type": "FrontendAsks"})
    # Under the card, so that they never crowd its own buttons; the card's children slide in with it.
    pause_card = find(canvas, "Quit/Card")
    # Handing play over (or taking it back) goes on playing at once, as Resume does.
    for i, (name, text, op, then) in enumerate((("SaveReplay", "Save replay", "savereplay", ()),
                                                ("OpenReplay", "Open replay", "openreplay", ()),
                                                ("AutoPlayer", "Auto-player", "autoplayer", (RESUME,)))):
        put_child(pause_card, ask_button(name, text, op, ((i - 1) * (ROW_WIDTH + 12), -275), then=then))
    for panel, below in (("Victory", -320), ("Defeat", -290)):
        put_child(find(canvas, panel + "/Card"), ask_button("SaveReplay", "Save replay", "savereplay", (0, below), 240))
