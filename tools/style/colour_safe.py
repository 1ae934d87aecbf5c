"""The weapons' colours for a player who asked for colour-safe colours: six that stay apart for normal
vision and under protanopia, deuteranopia and tritanopia (docs/style.md gives the distance they keep),
each with the outline in its darker shade. The pieces keep their usual colours beside them."""
from look import darker

WEAPON_SAFE_COLOURS = {"Blaster": "#C0E040", "Lancer": "#20E080", "Arc": "#C020E0", "Scatter": "#C04000",
                       "Mortar": "#606060", "Dynamo": "#E0A0E0"}


def give_safe_colours(shape, weapon):
    colour = WEAPON_SAFE_COLOURS[weapon]
    shape["safe_fill"] = colour
    shape["safe_outline"] = darker(colour)
