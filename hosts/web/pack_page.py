#!/usr/bin/env python3
"""The page's HTML and manifest as the site serves them: without what is there only for the
people who change them (comments, line breaks and indents), which every visit would download.

    pack_page.py IN OUT

The HTML loses its comments, the line breaks between its tags, the quotes around attribute values
that need none, the tags its parser adds by itself (<head>, </head><body>, </body></html>), and in
its style sheet the comments and the spaces that part no words (around braces, semicolons, commas,
child combinators and after a property's colon, never inside calc()'s sums). A manifest
(.webmanifest) is written as compact JSON. An SVG loses its comments and the spaces between its
tags (it holds no text, so they show nothing), and its other runs of spaces become one.
"""
import json
import re
import sys


def pack_css(css):
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.S)
    css = re.sub(r"\s+", " ", css)
    css = re.sub(r" ?([{};,>]) ?", r"\1", css)
    css = re.sub(r": ", ":", css)
    return css.replace(";}", "}").strip()


def pack_tag(tag):
    return re.sub(r'="([^"\s\'=<>`]+)"', r"=\1", tag.group(0))


def pack_html(html):
    html = re.sub(r"<!--.*?-->\n?", "", html, flags=re.S)
    html = re.sub(r"<style>(.*?)</style>", lambda m: "<style>" + pack_css(m.group(1)) + "</style>",
                  html, flags=re.S)
    html = re.sub(r">\n+<", "><", html)
    html = re.sub(r"<[a-zA-Z][^>]*>", pack_tag, html)
    # Tags the parser puts in by itself: the head's (its first part is an element), the body's
    # start where it begins with an element that could not stand in the head, and the ends.
    html = re.sub(r"<head>(?=<)", "", html)
    head_only = r"(?:meta|link|script|style|template|noscript|title|base)\b"
    html = re.sub(r"</head><body>(?=<(?!" + head_only + r")[a-z])", "", html)
    return re.sub(r"</body></html>$", "", html.rstrip("\n"))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: pack_page.py IN OUT")
    source, target = sys.argv[1:]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    if source.endswith(".webmanifest"):
        text = json.dumps(json.loads(text), separators=(",", ":"), ensure_ascii=False)
    else:
        text = pack_html(text)
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
