"""The colours of each stage theme, as docs/style.md gives them: the verge, the road, the decorations on
the verge (and the fort wall, in the same colour) and the board's cells. StageColour picks the entry of
the stage the battle is played on."""
from json_tree import component
from look import darker

# By stage theme: Meadow Gate, Ember Pass, Tidewall, Violet Keep.
VERGE = ["#7CC46A", "#C0705A", "#4DB89E", "#9069C0"]
ROAD = ["#E6D3A3", "#F0C98A", "#F3E6BF", "#E0D2EE"]
DECORATION = ["#3F8F4A", "#7A3B2E", "#2C7C87", "#573C88"]
CELL = ["#4B5FB8", "#B06A55", "#3A9E86", "#8E62B5"]


def lighter(colour, amount=0.22):
    """The colour lifted toward white: the top shade of docs/style.md."""
    text = colour.lstrip("#")
    rgb = [int(text[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join("%02X" % round(c + (255 - c) * amount) for c in rgb) + text[6:8].upper()


def stage_colour(obj, colours, outlines=None):
    """Gives the object's shape the stage's colour in place of any stage tint, its first colour the
    shape's own for a scene opened without a stage."""
    obj["components"] = [c for c in obj["components"] if c["type"] not in ("StageTint", "StageColour")]
    colour = {"type": "StageColour", "colours": colours}
    if outlines:
        colour["outlines"] = outlines
    component(obj, "Shape")["fill"] = colours[0]
    if outlines:
        component(obj, "Shape")["outline"] = outlines[0]
    obj["components"].append(colour)


def dress_stage_lane(verges, road, bushes):
    for verge in verges:
        stage_colour(verge, VERGE)
    stage_colour(road, ROAD)
    for bush in bushes:
        stage_colour(bush, DECORATION)


def dress_stage_fort(base, merlons, tower):
    rims = [darker(c, 0.55) for c in DECORATION]
    stage_colour(base, DECORATION, rims)
    for merlon in merlons + [tower]:
        stage_colour(merlon, [lighter(c) for c in DECORATION], rims)


def dress_stage_cell(cell):
    stage_colour(cell, CELL)
