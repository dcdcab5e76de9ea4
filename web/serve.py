"""Serves build/web/ on this machine only (127.0.0.1), for a person or for scripts/test-web.

Usage: serve.py FOLDER [PORT]   (PORT 0 picks a free one; the chosen address is printed first)
"""
import errno
import functools
import http.server
import signal
import sys


class GameFiles(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        # A rebuilt game must not meet an old copy in the browser's cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def port_from(text):
    """The port asked for, or None with the reason printed."""
    try:
        port = int(text)
    except ValueError:
        port = -1
    if not 0 <= port <= 65535:
        print(f"serve-web: '{text}' is not a port: give a whole number from 1 to 65535 (or 0 for any free one)",
              file=sys.stderr)
        return None
    return port


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    port = port_from(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if port is None:
        return 2
    handler = functools.partial(GameFiles, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            print(f"serve-web: port {port} is busy (another program listens on it); pass another, "
                  f"for example: scripts/serve-web {port + 1 if port < 65535 else 8080}", file=sys.stderr)
        elif error.errno == errno.EACCES:
            print(f"serve-web: port {port} may not be used by this user; pass one above 1023, "
                  "for example: scripts/serve-web 8080", file=sys.stderr)
        else:
            print(f"serve-web: cannot serve on port {port}: {error.strerror}", file=sys.stderr)
        return 1
    # Ctrl-C (even when started in the background) and a plain kill end the server quietly.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    with server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        if port != 0:
            print("serve-web: open the address above in Chromium; Ctrl-C stops", file=sys.stderr)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            print("serve-web: stopped", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
