#!/usr/bin/env python3
"""Serves the web build's folder, and nothing else, to a browser.

    serve.py SITE_DIR [--host ADDRESS] [--port N]

Listens on 127.0.0.1 unless --host names another address of this machine (then every device on that
network can reach the game). Port 0 or a taken default port picks a free one; the address is printed
once the server listens. Code, data and text go out compressed to a browser that takes it, as a phone on
a slow network wants them: the build's brotli (.br) and gzip (.gz) forms beside each file, or gzipped here
where the build made none.
"""
import argparse
import datetime
import email.utils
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

# The fonts, pictures and sounds are compressed already.
COMPRESSIBLE = {".wasm", ".js", ".data", ".html", ".css", ".json", ".webmanifest"}
# The build's compressed forms of a file, best first: brotli takes the module a quarter below gzip.
ENCODED_FORMS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The content codings an Accept-Encoding header takes: those listed without q=0."""
    taken = set()
    for part in header.split(","):
        name, *parameters = [piece.strip() for piece in part.split(";")]
        weight = 1.0
        for parameter in parameters:
            key, _, value = parameter.partition("=")
            if key.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        if name and weight > 0:
            taken.add(name.lower())
    return taken


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Keeps connections open between files: on a phone's network each new one costs a round trip.
    protocol_version = "HTTP/1.1"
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
        if os.path.isfile(path) and os.path.splitext(path)[1] in COMPRESSIBLE:
            taken = accepted_encodings(self.headers.get("Accept-Encoding", ""))
            for coding, ending in ENCODED_FORMS:
                if coding in taken and self.is_current_form(path, path + ending):
                    return self.send_encoded(path, path + ending, coding)
            if "gzip" in taken:
                return self.send_gzipped(path)
        return super().send_head()

    @staticmethod
    def is_current_form(path, form):
        # A form older than its file is left from an earlier build and would not match it.
        try:
            return os.path.isfile(form) and os.stat(form).st_mtime_ns >= os.stat(path).st_mtime_ns
        except OSError:
            return False

    def send_encoded(self, path, form, coding):
        try:
            modified = os.stat(path).st_mtime
            body = open(form, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        if self.send_not_modified(modified):
            body.close()
            return None
        self.send_compressed_head(path, coding, os.fstat(body.fileno()).st_size, modified)
        return body

    def send_compressed_head(self, path, coding, size, modified):
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(size))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()

    def send_not_modified(self, modified):
        """Answers 304 when the browser's copy, by If-Modified-Since, is still the file's."""
        asked = self.headers.get("If-Modified-Since")
        if not asked or "If-None-Match" in self.headers:
            return False
        try:
            since = email.utils.parsedate_to_datetime(asked)
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        if since.tzinfo is None:
            since = since.replace(tzinfo=datetime.timezone.utc)
        if int(modified) > since.timestamp():
            return False
        self.send_response(304)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return True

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
        if self.send_not_modified(status.st_mtime):
            return None
        self.send_compressed_head(path, "gzip", len(body), status.st_mtime)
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
