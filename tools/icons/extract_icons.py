#!/usr/bin/env python3
"""Extracts the game's icons from the game-icons set into assets/icons/.

The set comes from the npm package @iconify-json/game-icons at the version pinned below, installed into
.cache/icons/ (git-ignored). Each icon named in icons.txt becomes assets/icons/<id>.svg: one square
view box, white fills, so a painter can tint it. index.json lists the ids with the set's version, and
LICENSE credits the authors. Nothing is fetched when the game runs: commit what this writes.

  tools/icons/extract_icons.py            install the package if needed, write assets/icons/
  tools/icons/extract_icons.py --check    compare the committed files with what the tool would write;
                                          exits 77 (skipped) after the offline checks when the package
                                          is not installed
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys

PACKAGE = "@iconify-json/game-icons"
VERSION = "1.2.4"
ROOT = pathlib.Path(__file__).resolve().parents[2]
MANIFEST = ROOT / "tools" / "icons" / "icons.txt"
OUT_DIR = ROOT / "assets" / "icons"
NPM_DIR = ROOT / ".cache" / "icons"
SET_FILE = NPM_DIR / "node_modules" / "@iconify-json" / "game-icons" / "icons.json"
SKIPPED = 77

ID_PATTERN = re.compile(r"^[a-z][a-z0-9-]*$")
# The set's icons are paths only; anything else would need a painter that draws more than paths.
PATH_ELEMENT = re.compile(r'<path\s+fill="currentColor"\s+d="([^"]*)"\s*/>')

LICENSE_TEXT = """The icons in this folder are from the Game Icons set (https://game-icons.net), made by Lorc,
Delapouite and the other authors credited at game-icons.net, and published under the Creative Commons
Attribution 3.0 Unported licence (CC BY 3.0): https://creativecommons.org/licenses/by/3.0/

They were taken from the npm package {package} version {version} by tools/icons/extract_icons.py.
The only changes: each icon stands alone in its own SVG file, with its fills made white so that the
game can colour it.
"""


class IconError(Exception):
    pass


def read_manifest(text):
    """Lines of 'id  set-name'; '#' starts a comment."""
    entries = {}
    for number, line in enumerate(text.splitlines(), start=1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if len(words) != 2:
            raise IconError(f"{MANIFEST.name} line {number}: expected 'id  set-name'")
        icon_id, source = words
        if not ID_PATTERN.match(icon_id):
            raise IconError(f"{MANIFEST.name} line {number}: '{icon_id}' is not lower case letters, digits, '-'")
        if icon_id in entries:
            raise IconError(f"{MANIFEST.name} line {number}: '{icon_id}' is listed twice")
        entries[icon_id] = source
    if not entries:
        raise IconError(f"{MANIFEST.name} names no icon")
    return entries


def find_icon(icon_set, name):
    icons, aliases = icon_set["icons"], icon_set.get("aliases", {})
    seen = set()
    while name not in icons:
        alias = aliases.get(name)
        if alias is None or name in seen:
            raise IconError(f"the set has no icon '{name}'")
        if set(alias) - {"parent"}:
            raise IconError(f"'{name}' is a transformed alias; name its parent '{alias['parent']}' instead")
        seen.add(name)
        name = alias["parent"]
    return icons[name]


def icon_svg(icon_set, name):
    icon = find_icon(icon_set, name)
    width = icon.get("width", icon_set.get("width", 16))
    height = icon.get("height", icon_set.get("height", 16))
    left, top = icon.get("left", 0), icon.get("top", 0)
    body = icon["body"]
    paths = PATH_ELEMENT.findall(body)
    if not paths or PATH_ELEMENT.sub("", body).strip():
        raise IconError(f"'{name}' holds more than plain filled paths")
    drawn = "".join(f'<path fill="#fff" d="{d}"/>' for d in paths)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{left} {top} {width} {height}">{drawn}</svg>\n')


def index_json(entries, size):
    index = {
        "set": "game-icons",
        "package": PACKAGE,
        "version": VERSION,
        "license": "CC BY 3.0",
        "size": size,
        "icons": {icon_id: {"file": f"{icon_id}.svg", "source": source} for icon_id, source in entries.items()},
    }
    return json.dumps(index, indent=2) + "\n"


def expected_files(entries, icon_set):
    files = {f"{icon_id}.svg": icon_svg(icon_set, source) for icon_id, source in entries.items()}
    files["index.json"] = index_json(entries, icon_set.get("width", 16))
    files["LICENSE"] = LICENSE_TEXT.format(package=PACKAGE, version=VERSION)
    return files


def install_package():
    NPM_DIR.mkdir(parents=True, exist_ok=True)
    command = ["npm", "install", "--prefix", str(NPM_DIR), "--no-save", "--no-audit", "--no-fund",
               f"{PACKAGE}@{VERSION}"]
    try:
        subprocess.run(command, check=True)
    except (OSError, subprocess.CalledProcessError) as error:
        raise IconError(f"could not install {PACKAGE}@{VERSION} with npm: {error}")


def load_set():
    installed = json.loads((SET_FILE.parent / "package.json").read_text())["version"]
    if installed != VERSION:
        raise IconError(f".cache/icons holds {PACKAGE} {installed}, not {VERSION}: delete the folder and rerun")
    return json.loads(SET_FILE.read_text())


def check_committed(entries):
    """Offline: the committed index names exactly the manifest's icons, and each file is a plain icon."""
    problems = []
    try:
        index = json.loads((OUT_DIR / "index.json").read_text())
    except (OSError, ValueError) as error:
        return [f"assets/icons/index.json: {error}"]
    if index.get("version") != VERSION:
        problems.append(f"index.json says version {index.get('version')}, the tool pins {VERSION}")
    listed = index.get("icons", {})
    if set(listed) != set(entries):
        problems.append(f"index.json and icons.txt differ: {sorted(set(listed) ^ set(entries))}")
    for icon_id in entries:
        path = OUT_DIR / f"{icon_id}.svg"
        if not path.is_file():
            problems.append(f"missing assets/icons/{path.name}")
        elif "<path" not in path.read_text():
            problems.append(f"assets/icons/{path.name} draws nothing")
    if not (OUT_DIR / "LICENSE").is_file():
        problems.append("missing assets/icons/LICENSE")
    return problems


def compare(files):
    problems = []
    for name, text in files.items():
        path = OUT_DIR / name
        if not path.is_file() or path.read_text() != text:
            problems.append(f"assets/icons/{name} is not what the tool writes")
    strays = {p.name for p in OUT_DIR.iterdir()} - set(files)
    problems += [f"assets/icons/{name} is not the tool's" for name in sorted(strays)]
    return problems


def write(files):
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for path in OUT_DIR.iterdir():
        if path.name not in files:
            path.unlink()
    for name, text in files.items():
        (OUT_DIR / name).write_text(text)
    print(f"wrote {len(files) - 2} icons of {PACKAGE} {VERSION} into assets/icons/")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare the committed files, write nothing")
    args = parser.parse_args()
    try:
        entries = read_manifest(MANIFEST.read_text())
        if args.check:
            problems = check_committed(entries)
            if not problems and not SET_FILE.is_file():
                print(f"skipped the comparison: {PACKAGE} is not installed in .cache/icons "
                      "(tools/icons/extract_icons.py installs it)")
                return SKIPPED
            problems = problems or compare(expected_files(entries, load_set()))
            for problem in problems:
                print(problem, file=sys.stderr)
            return 1 if problems else 0
        if not SET_FILE.is_file():
            install_package()
        write(expected_files(entries, load_set()))
        return 0
    except IconError as error:
        print(f"extract_icons: {error}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
