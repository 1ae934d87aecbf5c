#!/usr/bin/env python3
"""Writes the compressed forms serve.py sends beside each file of the web site: NAME.br (brotli, where
the brotli module is installed) and NAME.gz, remade only when the file is newer than its form.

    compress_site.py SITE_DIR
"""
import gzip
import os
import sys

try:
    import brotli
except ImportError:
    brotli = None

# The fonts, pictures and sounds are compressed already.
COMPRESSIBLE = {".wasm", ".js", ".data", ".html", ".css", ".json", ".webmanifest"}


def gzip_form(data):
    # No time stamp in the header, so that the same file gives the same bytes.
    return gzip.compress(data, compresslevel=9, mtime=0)


def brotli_form(data):
    return brotli.compress(data, quality=11)


def write_form(path, ending, compress):
    form = path + ending
    if compress is None:
        # A form left from a build that could make it would no longer match the file.
        if os.path.exists(form):
            os.remove(form)
        return
    if os.path.exists(form) and os.stat(form).st_mtime_ns >= os.stat(path).st_mtime_ns:
        return
    with open(path, "rb") as source:
        data = source.read()
    partial = form + ".part"
    with open(partial, "wb") as target:
        target.write(compress(data))
    os.replace(partial, form)


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: compress_site.py SITE_DIR")
    if brotli is None:
        print("compress_site.py: no brotli module (install python3-brotli): the site goes out gzipped only")
    for folder, _, names in os.walk(sys.argv[1]):
        for name in names:
            if os.path.splitext(name)[1] in COMPRESSIBLE:
                path = os.path.join(folder, name)
                write_form(path, ".gz", gzip_form)
                write_form(path, ".br", brotli_form if brotli else None)


if __name__ == "__main__":
    main()
