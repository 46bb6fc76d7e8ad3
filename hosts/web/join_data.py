#!/usr/bin/env python3
"""Joins the page's wasm data segments that lie close together into one, the zeros between them
written out.

The size optimiser cuts the data into a segment for every run of a few zero bytes, which is
smaller raw, but each segment's header (its address and length) is a handful of bytes that gzip
can hardly shrink, while a run of zeros costs it almost nothing: joined, the page downloads less.
The memory starts zeroed and the segments are written before any code runs, so the zeros written
between them change no byte of what the game sees.

    join_data.py IN.wasm OUT.wasm [GAP]

joins segments at most GAP bytes apart (64 unless given). A module whose data is not all active
segments at constant addresses in memory 0 is written unchanged, with a line on stderr.
"""
import sys


def read_leb(data, at, signed=False):
    """The LEB128 number at `at`, and where the next thing starts."""
    value, shift = 0, 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            if signed and byte & 0x40:
                value -= 1 << shift
            return value, at


def uleb(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def sleb(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        done = (value == 0 and not byte & 0x40) or (value == -1 and byte & 0x40)
        out.append(byte | (0 if done else 0x80))
        if done:
            return bytes(out)


DATA, DATA_COUNT = 11, 12


def segments(body):
    """The data section's segments as [address, bytes], or None when one is not active at a
    constant address in memory 0."""
    count, at = read_leb(body, 0)
    found = []
    for _ in range(count):
        flags, at = read_leb(body, at)
        if flags != 0 or body[at] != 0x41:  # i32.const
            return None
        address, at = read_leb(body, at + 1, signed=True)
        if body[at] != 0x0B:  # end
            return None
        size, at = read_leb(body, at + 1)
        found.append([address, bytearray(body[at:at + size])])
        at += size
    return found


def joined(found, gap):
    found.sort(key=lambda segment: segment[0])
    out = [found[0]]
    for address, data in found[1:]:
        last_address, last = out[-1]
        between = address - (last_address + len(last))
        if between < 0:
            return None  # overlapping segments: the later one wins, which joining would lose
        if between <= gap:
            last.extend(bytes(between))
            last.extend(data)
        else:
            out.append([address, data])
    return out


def main():
    source, target = sys.argv[1], sys.argv[2]
    gap = int(sys.argv[3]) if len(sys.argv) > 3 else 64
    module = open(source, "rb").read()
    sections, at = [], 8
    while at < len(module):
        kind = module[at]
        size, start = read_leb(module, at + 1)
        sections.append((kind, module[start:start + size]))
        at = start + size
    data = [body for kind, body in sections if kind == DATA]
    found = segments(data[0]) if data else None
    merged = joined(found, gap) if found else None
    if merged is None:
        sys.stderr.write(f"join_data.py: {source} has data it does not join; written unchanged\n")
        open(target, "wb").write(module)
        return
    out = bytearray(module[:8])
    for kind, body in sections:
        if kind == DATA:
            body = uleb(len(merged)) + b"".join(
                b"\x00\x41" + sleb(address) + b"\x0b" + uleb(len(data)) + bytes(data)
                for address, data in merged)
        elif kind == DATA_COUNT:
            body = uleb(len(merged))
        out += bytes([kind]) + uleb(len(body)) + body
    open(target, "wb").write(out)


if __name__ == "__main__":
    main()
