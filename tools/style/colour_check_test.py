#!/usr/bin/env python3
"""The colour check's reading of a screenshot: PNG rows under each filter, and pieces and bars judged
by the pixels their marks point at, on pictures made here."""
import pathlib
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import colour_check  # noqa: E402
import png_pixels  # noqa: E402


def filtered(kind, row, previous, step):
    """`row` as the PNG filter `kind` writes it, the inverse of what the reader undoes."""
    out = bytearray(len(row))
    for i, value in enumerate(row):
        left = row[i - step] if i >= step else 0
        up = previous[i]
        corner = previous[i - step] if i >= step else 0
        guess = [0, left, up, (left + up) // 2, png_pixels.paeth(left, up, corner)][kind]
        out[i] = (value - guess) & 255
    return bytes([kind]) + bytes(out)


def png(rows, channels=3):
    """A picture of `rows` (lists of (r, g, b)), each row written with the next filter in turn."""
    height, width = len(rows), len(rows[0])
    raw, previous = b"", bytearray(width * channels)
    for y, row in enumerate(rows):
        line = bytearray()
        for pixel in row:
            line += bytes(pixel) + (b"\xff" if channels == 4 else b"")
        raw += filtered(y % 5, line, previous, channels)
        previous = line

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, height, 8, 2 if channels == 3 else 6, 0, 0, 0)
    return png_pixels.SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def read_back(rows, channels):
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "p.png"
        path.write_bytes(png(rows, channels))
        return png_pixels.read(path)


class PngPixels(unittest.TestCase):
    def test_every_filter_reads_back_the_pixels_written(self):
        rows = [[((x * 37 + y * 11) % 256, (x * 5 + y * 91) % 256, (x * y * 13) % 256) for x in range(7)]
                for y in range(10)]
        for channels in (3, 4):
            with self.subTest(channels=channels):
                picture = read_back(rows, channels)
                self.assertEqual((picture.width, picture.height), (7, 10))
                for y in range(10):
                    for x in range(7):
                        self.assertEqual(picture.pixel(x, y), rows[y][x])


def marks(bodies, bars=()):
    return {"width": 4, "height": 2, "bodies": list(bodies), "bars": list(bars)}


def body(kind, x, look=(1, 1, 1, 1)):
    return {"kind": kind, "look": list(look), "points": [[x, 0], [x, 1]]}


class PictureProblems(unittest.TestCase):
    # Columns: Blaster's and Scatter's colour-safe colours, a red and a dark red 10 apart in lightness.
    COLUMNS = [(0xC0, 0xE0, 0x40), (0xC0, 0x40, 0x00), (0xE6, 0x39, 0x46), (0xC8, 0x2A, 0x38)]

    def setUp(self):
        self.picture = png_pixels.Picture(4, 2, 3, [bytearray(b"".join(bytes(c) for c in self.COLUMNS))] * 2)

    def problems(self, marked):
        return colour_check.picture_problems("test", self.picture, marked)

    def test_kinds_far_apart_pass_and_kinds_close_together_are_named(self):
        cases = [
            ("two colours far apart", [body("weapon-blaster", 0), body("weapon-scatter", 1)], []),
            ("two reds close together", [body("weapon-mortar", 2), body("weapon-arc", 3)],
             ["weapon-arc and weapon-mortar"]),
            ("one kind in two places is never its own rival", [body("weapon-arc", 2), body("weapon-arc", 3)], []),
            ("a dimmed piece is set against the dimmed only",
             [body("weapon-mortar", 2), body("weapon-arc", 3, (0.4, 0.4, 0.48, 1))], []),
            ("an enemy is not set against a weapon", [body("weapon-mortar", 2), body("enemy-grunt", 3)], []),
            ("enemies are set against each other", [body("enemy-bat", 2), body("enemy-grunt", 3)],
             ["enemy-bat and enemy-grunt"]),
            ("a body partly covered is left out",
             [body("weapon-mortar", 2), {"kind": "weapon-arc", "look": [1, 1, 1, 1], "points": [[3, 0], [0, 0]]}],
             []),
        ]
        for what, bodies, named in cases:
            with self.subTest(what):
                found = self.problems(marks(bodies))
                for name in named:
                    self.assertTrue(found and all(name in line for line in found), found)
                if not named:
                    self.assertEqual(found, [])

    def test_a_bars_fill_and_back_must_stay_apart(self):
        apart = {"where": "/Bar", "fill": [[0, 0]], "back": [[1, 0]]}
        close = {"where": "/Close", "fill": [[2, 0]], "back": [[3, 1]]}
        found = self.problems(marks([], [apart, close]))
        self.assertTrue(found)
        self.assertTrue(all("the bar /Close" in line for line in found), found)

    def test_marks_for_another_size_are_refused(self):
        found = self.problems({"width": 720, "height": 1280, "bodies": [], "bars": []})
        self.assertEqual(found, ["test: the marks are for 720x1280, the picture is 4x2"])


if __name__ == "__main__":
    unittest.main()
