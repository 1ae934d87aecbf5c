"""The weapons' and enemies' colours for a player who asked for colour-safe colours: six weapons, six
enemies and three bosses that stay apart, each among its own, for normal vision and under protanopia,
deuteranopia and tritanopia (docs/style.md gives the distance they keep), each with the outline in its
darker shade. The templates keep their usual colours beside them. The enemies' colours were picked so
that they keep the distance halfway down their dressed shade too, where the screen check samples them;
a boss is told from the rest by its crown and its size as well."""
from json_tree import component, find
from look import darker

WEAPON_SAFE_COLOURS = {"Blaster": "#C0E040", "Lancer": "#20E080", "Arc": "#C020E0", "Scatter": "#C04000",
                       "Mortar": "#606060", "Dynamo": "#E0A0E0"}


def give_safe_colours(shape, weapon):
    give_safe_colours_of(shape, WEAPON_SAFE_COLOURS[weapon])


ENEMY_SAFE_COLOURS = {"grunt": "#AA3322", "scout": "#DDAA33", "brute": "#773377", "bat": "#7766EE",
                      "wisp": "#88DDEE", "spitter": "#000000"}
BOSS_SAFE_COLOURS = {"warlord": "#EE99BB", "colossus": "#333344", "twins": "#CC4422"}
# The enemies' feet and wings are their body's colour darkened by these.
FEET_SHADE, WING_SHADE = 0.5, 0.62


def give_enemy_safe_colours(enemy, name):
    """`name` is the enemy's template name; the base is a grunt."""
    colour = {**ENEMY_SAFE_COLOURS, **BOSS_SAFE_COLOURS}["grunt" if name == "base" else name]
    give_safe_colours_of(component(find(enemy, "Body/Sprite"), "Shape"), colour)
    for path, shade in (("Body/Sprite/FootL", FEET_SHADE), ("Body/Sprite/FootR", FEET_SHADE),
                        ("Body/WingL", WING_SHADE), ("Body/WingR", WING_SHADE)):
        part = find(enemy, path)
        if part:
            component(part, "Shape")["safe_fill"] = darker(colour, shade)


def give_safe_colours_of(shape, colour):
    shape["safe_fill"] = colour
    shape["safe_outline"] = darker(colour)
