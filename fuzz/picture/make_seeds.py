#!/usr/bin/env python3
"""Remakes the seed inputs of the metafile and icon fuzzers: small EMF and
WMF files with the records the player knows, a JPEG of too many scans and a
BMP claiming gigabytes, and icons of each kind (icons
with PNG images and 32-bit ones are made by ImageMagick)."""
import os
import struct
import subprocess

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def emf(records, frame=(2500, 2500)):
    body = b"".join(struct.pack("<II", t, 8 + len(p)) + p for t, p in records)
    body += struct.pack("<IIIII", 14, 20, 0, 16, 20)
    total = 88 + len(body)
    head = struct.pack("<II4i4iIIIIHHIII4i", 1, 88, 0, 0, frame[0] * 4 // 100 - 1,
                       frame[1] * 4 // 100 - 1, 0, 0, frame[0], frame[1],
                       0x464D4520, 0x10000, total, len(records) + 2, 8, 0, 0, 0, 0,
                       1000, 1000, 250, 250)
    return head + body


def ints(*v):
    return struct.pack("<%di" % len(v), *v)


def shorts(*v):
    return struct.pack("<%dh" % len(v), *v)


def dib(w, h):
    row = (w * 3 + 3) // 4 * 4
    bits = bytes((x * 40 + y * 20) & 255 for y in range(h) for x in range(row))
    return struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, 0, 0, 0, 0, 0) + bits


def stretch_dibits():
    d = dib(3, 2)
    return ints(0, 0, 0, 0, 5, 5, 0, 0, 3, 2, 80, 40, 120, len(d) - 40, 0, 0xCC0020, 50, 40) + d


def font():
    face = "DejaVu Sans".encode("utf-16-le").ljust(64, b"\0")
    return ints(1, -20, 0, 0, 0, 700) + bytes(8) + face + bytes(28)


def text():
    s = "Hi!".encode("utf-16-le")
    return ints(0, 0, 0, 0, 1) + struct.pack("<ff", 1, 1) + ints(10, 10, 3, 76, 0, 0, 0, 0, 0, 0) + s + b"\0\0"


shapes = [
    (17, ints(8)), (9, ints(200, 200)), (11, ints(100, 100)), (10, ints(0, 0)),
    (39, ints(1, 0, 0x0000FF, 0)), (37, ints(1)), (38, ints(2, 0, 3, 0, 0xFF0000)), (37, ints(2)),
    (43, ints(10, 10, 90, 60)), (42, ints(20, 20, 180, 180)), (44, ints(0, 0, 100, 100, 30, 30)),
    (45, ints(0, 0, 100, 100, 100, 50, 0, 50)), (46, ints(0, 0, 100, 100, 50, 0, 0, 50)),
    (47, ints(10, 10, 190, 190, 190, 100, 100, 10)), (27, ints(5, 5)), (54, ints(150, 190)),
    (33, b""), (30, ints(0, 0, 100, 100)), (87, ints(0, 0, 0, 0, 3) + shorts(0, 0, 100, 50, 0, 100)),
    (34, ints(-1)), (86, ints(0, 0, 0, 0, 4) + shorts(10, 10, 50, 10, 50, 50, 10, 50)),
    (91, ints(0, 0, 0, 0, 2, 6, 3, 3) + shorts(0, 0, 50, 0, 0, 50, 60, 60, 99, 60, 60, 99)),
    (40, ints(1)), (37, struct.pack("<I", 0x80000000 | 4)),
]
paths = [
    (59, b""), (27, ints(10, 10)), (88, ints(0, 0, 0, 0, 3) + shorts(50, 0, 90, 40, 90, 90)),
    (54, ints(10, 90)), (61, b""), (60, b""), (63, b""),
    (35, struct.pack("<6f", 0.5, 0.2, -0.2, 0.5, 10, 10)), (43, ints(0, 0, 100, 100)),
    (36, struct.pack("<6f", 1, 0, 0, 1, 0, 0) + ints(1)),
]
bitmaps = [(81, stretch_dibits()), (76, ints(0, 0, 0, 0, 10, 10, 30, 30, 0xF00021) + bytes(56)),
           (24, ints(0x00FF00)), (18, ints(1)), (82, font()), (37, ints(1)), (84, text())]


def wmf(records, box=(0, 0, 1000, 1000), inch=1000):
    body = b"".join(struct.pack("<IH", 3 + len(p) // 2, f) + p for f, p in records)
    body += struct.pack("<IH", 3, 0)
    place = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, *box, inch, 0)
    check = 0
    for i in range(0, 20, 2):
        check ^= struct.unpack_from("<H", place, i)[0]
    place += struct.pack("<H", check)
    words = 9 + len(body) // 2
    longest = max([3] + [3 + len(p) // 2 for _, p in records])
    return place + struct.pack("<HHHIHIH", 1, 9, 0x300, words, 8, longest, 0) + body


def wdib():
    d = dib(2, 2)
    return struct.pack("<IH", 0xCC0020, 0) + shorts(2, 2, 0, 0, 200, 300, 100, 100) + d


wshapes = [
    (0x0103, shorts(8)), (0x020B, shorts(0, 0)), (0x020C, shorts(1000, 1000)),
    (0x02FC, struct.pack("<HIH", 0, 0x0000FF, 0)), (0x012D, shorts(0)),
    (0x02FA, struct.pack("<HhhI", 0, 5, 0, 0xFF0000)), (0x012D, shorts(1)),
    (0x041B, shorts(900, 900, 100, 100)), (0x0418, shorts(800, 700, 200, 100)),
    (0x061C, shorts(100, 100, 500, 500, 0, 0)), (0x0817, shorts(500, 0, 500, 1000, 1000, 1000, 0, 0)),
    (0x081A, shorts(0, 500, 500, 1000, 1000, 1000, 0, 0)), (0x0830, shorts(500, 0, 500, 1000, 900, 900, 100, 100)),
    (0x0214, shorts(0, 0)), (0x0213, shorts(1000, 1000)), (0x001E, b""),
    (0x0416, shorts(500, 500, 0, 0)), (0x0324, shorts(3, 0, 0, 1000, 0, 0, 1000)),
    (0x0127, shorts(-1)), (0x0538, shorts(2, 3, 3, 0, 0, 500, 0, 0, 500, 600, 600, 999, 600, 600, 999)),
    (0x01F0, shorts(0)), (0x0F43, wdib()),
    (0x0521, shorts(2) + b"Hi" + shorts(500, 100)), (0x0A32, shorts(700, 100, 3, 0) + b"abc\0"),
]

def main():
    os.makedirs(os.path.join(here, "metafile"), exist_ok=True)
    os.makedirs(os.path.join(here, "ico"), exist_ok=True)
    for name, data in {
        "shapes.emf": emf(shapes), "paths.emf": emf(paths), "bitmaps.emf": emf(bitmaps),
        "shapes.wmf": wmf(wshapes), "small_box.wmf": wmf(wshapes[3:12], (-50, -50, 50, 50), 96),
    }.items():
        with open(os.path.join(here, "metafile", name), "wb") as f:
            f.write(data)

    # An icon of 24 bits with an AND mask, written by hand.
    xor = bytes([0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0])
    icon_dib = struct.pack("<IiiHHIIiiII", 40, 2, 4, 1, 24, 0, 0, 0, 0, 0, 0) + xor + struct.pack("<II", 0x80, 0x40)
    with open(os.path.join(here, "ico", "masked.ico"), "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 2, 2, 0, 0, 1, 24, len(icon_dib), 22) + icon_dib)
    ico = os.path.join(here, "ico")
    subprocess.run(["convert", "-size", "16x16", "gradient:red-blue", "-alpha", "set", "-channel", "A",
                    "-evaluate", "set", "60%", "+channel", os.path.join(ico, "alpha32.ico")], check=True)
    subprocess.run(["convert", "-size", "8x8", "xc:red", "-size", "4x4", "xc:blue", "-colors", "2",
                    os.path.join(ico, "two_sizes.ico")], check=True)
    subprocess.run(["convert", "-size", "256x256", "gradient:green-white", "-define", "icon:auto-resize=256",
                    os.path.join(ico, "png_inside.ico")], check=True)

    # A progressive JPEG whose last scan comes 120 times more: each costs a
    # pass over the picture.
    jpg = os.path.join(ico, "scan_bomb.jpg")
    subprocess.run(["convert", "-size", "64x48", "gradient:red-blue", "-interlace", "Plane",
                    "-quality", "80", jpg], check=True)
    with open(jpg, "rb") as f:
        j = f.read()
    scan, end = j.rfind(b"\xff\xda"), j.rfind(b"\xff\xd9")
    with open(jpg, "wb") as f:
        f.write(j[:end] + j[scan:end] * 120 + b"\xff\xd9")
    # A BMP header claiming 3.9 GB for 65535 x 16384 pixels, a few bytes behind.
    with open(os.path.join(ico, "sparse_claim.bmp"), "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 3900000000, 0, 0, 54) +
                struct.pack("<IiiHHIIiiII", 40, 65535, 16384, 1, 32, 0, 0, 0, 0, 0, 0) + bytes(64))


if __name__ == "__main__":
    main()
