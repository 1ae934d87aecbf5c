"""The sizes a phone asks of the battle: every control a fingertip's size (44 CSS pixels, 84 canvas units
on a 390 x 844 phone) and every text readable (12 CSS pixels: 22 canvas units, or 0.4 world units for the
texts on the board)."""
from json_tree import child, component, find

FINGERTIP = 84
WORLD_TEXT = 0.4


def size(node, width, height):
    component(node, "RectTransform")["size_delta"] = [width, height]


def fit_top_buttons(canvas):
    pause, speed, help_button = child(canvas, "Pause"), child(canvas, "Speed"), child(canvas, "Help")
    size(pause, FINGERTIP, FINGERTIP)
    size(child(pause, "Label"), FINGERTIP, FINGERTIP)
    size(speed, 104, FINGERTIP)
    size(child(speed, "Label"), 64, FINGERTIP)
    size(help_button, FINGERTIP, FINGERTIP)
    size(child(help_button, "Label"), FINGERTIP, FINGERTIP)
    # The mark grows with its button.
    component(child(help_button, "Label"), "Text")["font_size"] = 44


def fit_dialog_buttons(canvas):
    for name in ("Settings", "Credits"):
        size(find(canvas, "Quit/Card/" + name), FINGERTIP, FINGERTIP)
    for row in ("Master", "Effects", "Music", "TextSize"):
        for name in ("Softer", "Louder"):
            size(find(canvas, "Settings/Card/%s/%s" % (row, name)), FINGERTIP, FINGERTIP)


def fit_canvas(canvas):
    fit_top_buttons(canvas)
    fit_dialog_buttons(canvas)


def fit_price_tag(tag):
    """The price beside its coin, on a tag grown around it."""
    component(tag, "Shape")["size"] = [1.24, 0.46]
    child(tag, "Coin")["position"][0] = -0.38
    price = child(tag, "Price")
    price["position"][0] = 0.24
    component(price, "RectTransform")["size_delta"] = [0.6, 0.42]
    component(price, "Text")["font_size"] = WORLD_TEXT
