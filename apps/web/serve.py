#!/usr/bin/env python3
"""Serves the web build's folder, and nothing else, to a browser.

    serve.py SITE_DIR [--host ADDRESS] [--port N]

Listens on 127.0.0.1 unless --host names another address of this machine (then every device on that
network can reach the game). Port 0 or a taken default port picks a free one; the address is printed
once the server listens. Code and data go out gzipped to a browser that takes it, as a phone on a slow
network wants them.
"""
import argparse
import errno
import functools
import gzip
import http.server
import io
import os
import sys
import threading

DEFAULT_PORT = 8642

TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".woff2": "font/woff2",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".png": "image/png",
    ".json": "application/json",
}

# The fonts and pictures are compressed already.
GZIPPED = {".wasm", ".js", ".data", ".html", ".css", ".json", ".webmanifest"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    # Compressed bodies by (path, modification time, size), made once per build.
    compressed = {}
    compressed_lock = threading.Lock()

    def send_head(self):
        # Only the site's own files: no folder listings, no hidden files.
        path = self.translate_path(self.path)
        name = os.path.basename(path.rstrip("/"))
        if name.startswith(".") or (os.path.isdir(path) and not os.path.isfile(os.path.join(path, "index.html"))):
            self.send_error(404, "Not found")
            return None
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.isfile(path) and os.path.splitext(path)[1] in GZIPPED and self.takes_gzip():
            return self.send_gzipped(path)
        return super().send_head()

    def takes_gzip(self):
        offered = self.headers.get("Accept-Encoding", "")
        return any(part.split(";")[0].strip() == "gzip" for part in offered.split(","))

    def send_gzipped(self, path):
        try:
            status = os.stat(path)
            key = (path, status.st_mtime_ns, status.st_size)
            with self.compressed_lock:
                body = self.compressed.get(key)
            if body is None:
                with open(path, "rb") as source:
                    body = gzip.compress(source.read(), compresslevel=6)
                with self.compressed_lock:
                    self.compressed[key] = body
        except OSError:
            self.send_error(404, "File not found")
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(status.st_mtime))
        self.end_headers()
        return io.BytesIO(body)

    def end_headers(self):
        # The service worker must be fetched fresh, or a new build would wait for the HTTP cache.
        if self.path.split("?")[0].endswith("sw.js"):
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("HB_SERVE_QUIET") != "1":
            super().log_message(format, *args)


class SiteServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that drops a connection it no longer needs is no fault of the server's.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def bind(site, host, port):
    handler = functools.partial(SiteHandler, directory=site)
    try:
        return SiteServer((host, port), handler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE and port == DEFAULT_PORT:
            return SiteServer((host, 0), handler)
        raise


def main():
    parser = argparse.ArgumentParser(description="Serve the web build of Hex Bastion.")
    parser.add_argument("site", help="the build's site folder (build/web/site)")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=DEFAULT_PORT, help="port (default %d, 0: any free)" % DEFAULT_PORT)
    options = parser.parse_args()
    site = os.path.abspath(options.site)
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit("serve.py: %s holds no index.html; build the web version first" % site)
    try:
        server = bind(site, options.host, options.port)
    except OSError as error:
        sys.exit("serve.py: cannot listen on %s port %d: %s" % (options.host, options.port, error.strerror))
    host, port = server.server_address[:2]
    print("Hex Bastion is served at http://%s:%d/ (Ctrl+C stops)" % (host, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
