#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1: each file's brotli form (FILE.br, made by the build) to a
browser that accepts br, else its gzip form (FILE.gz) to one that accepts gzip, the plain file to
any other, over connections kept open from one file to the next, with the types a browser needs to
compile the wasm as it streams in, and the headers any static host of the page should send: the
page's Content-Security-Policy, nosniff, no-cache, and the page's preloads.
Usage: serve.py FOLDER PORT"""
import html.parser
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
}

# The packed forms of a file the build writes beside it, the smallest first.
PACKED = (("br", ".br"), ("gzip", ".gz"))


def accepted_codings(header):
    """The content codings an Accept-Encoding header takes: those it names without q=0."""
    codings = set()
    for part in (header or "").split(","):
        name, _, params = part.partition(";")
        quality = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name.strip() and quality > 0:
            codings.add(name.strip().lower())
    return codings


class HeadFinder(html.parser.HTMLParser):
    """The Content-Security-Policy of the page's <meta> tag and the preloads of its <link> tags,
    their one written copy."""

    def __init__(self):
        super().__init__()
        self.policy = None
        self.preloads = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "meta" and (attrs.get("http-equiv") or "").lower() == "content-security-policy":
            self.policy = attrs.get("content")
        if tag == "link" and attrs.get("rel") == "preload":
            link = "<" + attrs["href"] + ">; rel=preload; as=" + attrs["as"]
            if "crossorigin" in attrs:
                link += "; crossorigin"
            self.preloads.append(link)


def page_head(folder):
    finder = HeadFinder()
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as page:
        finder.feed(page.read())
    if not finder.policy:
        sys.exit("serve.py: " + folder + "/index.html has no Content-Security-Policy <meta> tag")
    # Only a header can say who may frame the page. The preloads as a Link header let the game's
    # files be asked for as the page's headers arrive, before its body is read.
    return finder.policy + "; frame-ancestors 'none'", ", ".join(finder.preloads)


class Handler(http.server.SimpleHTTPRequestHandler):
    # Keep-alive: the page's files come one after another over the connections the browser has
    # open already, without a new connection's handshake each (every reply says its length).
    protocol_version = "HTTP/1.1"
    policy = ""
    preloads = ""

    def end_headers(self):
        self.send_header("Content-Security-Policy", self.policy)
        if self.preloads and self.path.split("?")[0] in ("/", "/index.html"):
            self.send_header("Link", self.preloads)
        self.send_header("X-Content-Type-Options", "nosniff")
        # Every file is asked for afresh: index.html and sw.js so a new build is found on the next
        # visit, the rest because their names stay the same from build to build. The service
        # worker keeps what plays offline.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        # The packed form sits beside the file itself: translate_path has kept the path inside
        # the folder, and only a file served plain may be served packed.
        accepted = accepted_codings(self.headers.get("Accept-Encoding"))
        coding = next(
            (c for c, suffix in PACKED if c in accepted and os.path.isfile(path + suffix)), None)
        if coding is None or not os.path.isfile(path):
            return super().send_head()
        try:
            body = open(path + dict(PACKED)[coding], "rb")
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.end_headers()
        return body

    def log_message(self, format, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that closes a kept connection (a tab closed mid-file, an idle one dropped) is
        # no fault of the server's; anything else is told as before.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: serve.py FOLDER PORT")
    folder, port = sys.argv[1], int(sys.argv[2])
    Handler.policy, Handler.preloads = page_head(folder)
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)
    server = Server(("127.0.0.1", port), handler)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
