#!/usr/bin/python3
"""Cuts the game's display font, Fredoka SemiBold, down to the characters the game shows.

The font comes from the npm package @fontsource/fredoka at the version pinned below, installed into
.cache/fonts/ (git-ignored). The tool writes assets/fonts/Fredoka-SemiBold.ttf (the desktop painter) and
.woff2 (the browser), both holding only CHARACTERS, and the font's licence as OFL.txt. Text in other
characters (a player's name, say) falls back to DejaVu. Commit what it writes.

It needs fontTools with brotli: Debian's python3-fonttools and python3-brotli, hence /usr/bin/python3.

  tools/fonts/make_fonts.py            install the package if needed, write assets/fonts/
  tools/fonts/make_fonts.py --check    compare the committed files with what the tool would write
                                       (77, skipped, when the package is not installed)
"""
import argparse
import io
import pathlib
import subprocess
import sys

PACKAGE = "@fontsource/fredoka"
VERSION = "5.3.1"
SOURCE = "fredoka-latin-600-normal.woff2"
FAMILY_FILE = "Fredoka-SemiBold"
ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT_DIR = ROOT / "assets" / "fonts"
NPM_DIR = ROOT / ".cache" / "fonts"
PACKAGE_DIR = NPM_DIR / "node_modules" / "@fontsource" / "fredoka"
SKIPPED = 77

# Printable ASCII, the no-break space, and the few typographic marks the game's texts use:
# times, en and em dash, right single quote, double quotes, bullet, ellipsis.
CHARACTERS = [chr(c) for c in range(0x20, 0x7F)] + list("\u00a0\u00d7\u2013\u2014\u2019\u201c\u201d\u2022\u2026")


class FontError(Exception):
    pass


def import_font_tools():
    try:
        from fontTools import subset, ttLib  # noqa: F401
        import brotli  # noqa: F401
    except ImportError as error:
        raise FontError(f"{error}: install python3-fonttools and python3-brotli, run with /usr/bin/python3")
    return subset, ttLib


def install_package():
    NPM_DIR.mkdir(parents=True, exist_ok=True)
    command = ["npm", "install", "--prefix", str(NPM_DIR), "--no-save", "--no-audit", "--no-fund",
               f"{PACKAGE}@{VERSION}"]
    try:
        subprocess.run(command, check=True)
    except (OSError, subprocess.CalledProcessError) as error:
        raise FontError(f"could not install {PACKAGE}@{VERSION} with npm: {error}")


def subset_font(flavor):
    subset, ttLib = import_font_tools()
    # A fixed time stamp keeps the output the same from run to run.
    font = ttLib.TTFont(str(PACKAGE_DIR / "files" / SOURCE), recalcTimestamp=False)
    options = subset.Options()
    options.layout_features = ["kern", "liga"]
    options.hinting = False
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(CHARACTERS))
    subsetter.subset(font)
    font.flavor = flavor
    missing = [c for c in CHARACTERS if ord(c) not in font.getBestCmap()]
    if missing:
        raise FontError(f"{SOURCE} lacks {''.join(missing)!r}")
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def expected_files():
    installed = (PACKAGE_DIR / "package.json").read_text()
    if f'"version": "{VERSION}"' not in installed:
        raise FontError(f".cache/fonts does not hold {PACKAGE} {VERSION}: delete the folder and rerun")
    return {
        f"{FAMILY_FILE}.ttf": subset_font(None),
        f"{FAMILY_FILE}.woff2": subset_font("woff2"),
        "OFL.txt": (PACKAGE_DIR / "LICENSE").read_bytes(),
    }


def compare(files):
    problems = []
    for name, data in files.items():
        path = OUT_DIR / name
        if not path.is_file() or path.read_bytes() != data:
            problems.append(f"assets/fonts/{name} is not what the tool writes")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare the committed files, write nothing")
    args = parser.parse_args()
    try:
        if args.check:
            if not PACKAGE_DIR.is_dir():
                print(f"skipped: {PACKAGE} is not installed in .cache/fonts (tools/fonts/make_fonts.py installs it)")
                return SKIPPED
            problems = compare(expected_files())
            for problem in problems:
                print(problem, file=sys.stderr)
            return 1 if problems else 0
        if not PACKAGE_DIR.is_dir():
            install_package()
        OUT_DIR.mkdir(parents=True, exist_ok=True)
        for name, data in expected_files().items():
            (OUT_DIR / name).write_bytes(data)
            print(f"wrote assets/fonts/{name} ({len(data)} bytes)")
        return 0
    except FontError as error:
        print(f"make_fonts: {error}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
