#!/usr/bin/env python3
"""Serves the browser build (build/web/dist) on this machine only, as a static host would: the right MIME
types (application/wasm above all, which streaming compilation needs), the precompressed FILE.gz in place of
FILE where the browser takes gzip, and nothing outside the folder.

    serve-web.py [--dir build/web/dist] [--port 8080]

--port 0 takes any free port. The first line printed is the address to open; Ctrl-C stops it."""

import argparse
import functools
import http.server
import pathlib
import sys

HOST = "127.0.0.1"
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    compressed_copy = False
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # A development server: every load asks again, so a rebuild shows at once (the service worker
        # still makes the game start offline).
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        if self.compressed_copy:
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        packed = path.with_name(path.name + ".gz")
        self.compressed_copy = path.is_file() and packed.is_file()
        if not self.compressed_copy or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        try:
            body = open(packed, "rb")
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(packed.stat().st_size))
        self.send_header("Last-Modified", self.date_time_string(int(path.stat().st_mtime)))
        self.end_headers()
        return body

    def log_message(self, format, *args):
        sys.stderr.write("serve-web: " + (format % args) + "\n")


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", type=pathlib.Path, default=root / "build" / "web" / "dist")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    args = parser.parse_args()
    if not (args.dir / "index.html").is_file():
        sys.exit(f"serve-web: {args.dir}: no index.html (build the web preset first: ./run.sh --web)")
    if not 0 <= args.port <= 65535:
        sys.exit(f"serve-web: --port {args.port}: not a port (0 to 65535)")
    kind = Handler
    if args.quiet:
        kind = type("QuietHandler", (Handler,), {"log_message": lambda self, *a: None})
    handler = functools.partial(kind, directory=str(args.dir))
    try:
        server = http.server.ThreadingHTTPServer((HOST, args.port), handler)
    except OSError as error:
        sys.exit(f"serve-web: {HOST}:{args.port}: {error.strerror}")
    print(f"Shatterlane: http://{HOST}:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
