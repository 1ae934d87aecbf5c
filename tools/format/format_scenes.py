#!/usr/bin/env python3
"""Lays out the scene and template files that are edited by hand (the menu, the co-op match and their
templates) in the scene files' one layout: what fits in 110 columns stays on a line, the rest is aligned
under its opener. A hand edit then shows in a diff as what it changed, and nothing else.

    tools/format/format_scenes.py            # lays them out in place
    tools/format/format_scenes.py --check    # exits 1 naming every file that is not laid out
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "style"))
from json_tree import scene_text  # noqa: E402

ASSETS = ROOT / "assets"
HAND_EDITED = ["scenes/menu.json", "scenes/match.json", "templates/menu_*.json", "templates/match_*.json"]
WIDTH = 110


def hand_edited_files():
    return sorted(path for pattern in HAND_EDITED for path in ASSETS.glob(pattern))


def main(argv):
    failed = False
    for path in hand_edited_files():
        name = path.relative_to(ROOT)
        raw = path.read_text(encoding="utf-8")
        try:
            text = scene_text(json.loads(raw), 0, WIDTH) + "\n"
        except json.JSONDecodeError as e:
            print("%s: not valid JSON: %s" % (name, e))
            failed = True
            continue
        if text == raw:
            continue
        if "--check" in argv:
            print("%s is not laid out as tools/format/format_scenes.py lays it out; run the tool and commit" % name)
            failed = True
        else:
            path.write_text(text, encoding="utf-8")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
