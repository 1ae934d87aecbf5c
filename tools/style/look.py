"""The look of docs/style.md in a few strokes: the ink, the darker rim of a colour, and what dresses a
shape, a text and a button."""

INK = "#2B2340"


def hex_to_rgb(text):
    text = text.lstrip("#")
    return [int(text[i:i + 2], 16) for i in (0, 2, 4)], text[6:8]


def darker(colour, factor=0.62):
    rgb, alpha = hex_to_rgb(colour)
    return "#" + "".join("%02X" % round(c * factor) for c in rgb) + alpha.upper()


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


def button(image, depth="mid"):
    image["gradient"] = True
    image["shadow"] = depth
    image["outline_color"] = darker(image["color"])
    image["outline_width"] = 3
    image["corner_radius"] = 16


DISABLED = "#A9A9BC"


def disabled_look(button_component):
    """A disabled button turns grey, face and rim, as docs/style.md has it."""
    button_component["disabled_face"] = DISABLED
    button_component["disabled_rim"] = darker(DISABLED)
