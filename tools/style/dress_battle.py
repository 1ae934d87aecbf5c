#!/usr/bin/env python3
"""Gives the battle scene and the fight's templates the look of docs/style.md: icons in place of glyphs,
gradients and shadows on pieces, cells, enemies, buttons and panels, rims in the darker shade, outlined
numbers, a lane with a road, verge and decorations, a fort for the base, a shadow under each enemy that
stays on the ground while the body bobs.

It touches only fields of look (colours, icons, gradients, shadows, outlines, decoration objects), so a
template that tools/combat or tools/levels writes again is dressed again by running this after it. It is
idempotent: a second run changes nothing.

    tools/style/dress_battle.py            # dresses the files in place
    tools/style/dress_battle.py --check    # exits 1 naming every file that is not dressed
"""
import sys

from dress_scene import SCENE, dress_scene
from dress_templates import dress_templates

ASSETS = SCENE.parents[1]


def main(argv):
    dressed = {}
    dress_templates(dressed)
    dress_scene(dressed)
    if "--check" in argv:
        stale = [str(path.relative_to(ASSETS.parent)) for path, text in dressed.items() if path.read_text() != text]
        for name in stale:
            print("%s is not dressed as tools/style/dress_battle.py dresses it; run the tool and commit" % name)
        return 1 if stale else 0
    for path, text in dressed.items():
        if path.read_text() != text:
            path.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
