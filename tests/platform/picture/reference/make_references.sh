#!/bin/bash
# Remakes the metafiles of the outside-renderer comparison and their
# references: the WMF drawn by libwmf's wmf2gd, the EMF by emf2svg-conv and
# rsvg-convert, each 200 x 150 pixels.
set -euo pipefail
cd "$(dirname "$0")"
python3 - <<'PY'
import struct, sys
sys.path.insert(0, "../../../../fuzz/picture")
from make_seeds import emf, wmf, ints, shorts

# A red rectangle with a black outline, a blue ellipse (white in the WMF),
# a green triangle, an orange pie and a thick purple line, on white.
def brush(slot, rgb):
    return (39, ints(slot, 0, rgb, 0))
records = [
    (17, ints(8)), (9, ints(2000, 1500)), (11, ints(200, 150)),
    brush(1, 0xFFFFFF), (37, ints(1)), (37, struct.pack("<I", 0x80000008)),
    (43, ints(0, 0, 2000, 1500)),
    (38, ints(2, 0, 20, 0, 0x000000)), (37, ints(2)),
    brush(3, 0x0000FF), (37, ints(3)), (43, ints(100, 100, 700, 600)),
    brush(4, 0xFF0000), (37, ints(4)), (42, ints(800, 100, 1300, 700)),
    brush(5, 0x00AA00), (37, ints(5)), (86, ints(0, 0, 0, 0, 3) + shorts(1400, 700, 1900, 700, 1650, 100)),
    brush(6, 0x0080FF), (37, ints(6)), (47, ints(200, 800, 900, 1400, 900, 1100, 550, 800)),
    # emf2svg draws wide pens thin: a thin line here.
    (38, ints(7, 0, 10, 0, 0x800080)), (37, ints(7)), (27, ints(1000, 900)), (54, ints(1900, 1400)),
]
open("scene.emf", "wb").write(emf(records, (5000, 3750)))  # 200 x 150 pixels

def wbrush(rgb):
    return (0x02FC, struct.pack("<HIH", 0, rgb, 0))
def wpen(width, rgb):
    return (0x02FA, struct.pack("<HhhI", 0, width, 0, rgb))
wrecords = [
    (0x0103, shorts(8)), (0x020B, shorts(0, 0)), (0x020C, shorts(1500, 2000)),
    wbrush(0xFFFFFF), (0x02FA, struct.pack("<HhhI", 5, 0, 0, 0)), wpen(20, 0),  # slots 0, 1, 2
    wbrush(0x0000FF), wbrush(0xFF0000), wbrush(0x00AA00), wbrush(0x0080FF),   # 3 to 6
    wpen(60, 0x800080),                                                       # 7
    (0x012D, shorts(0)), (0x012D, shorts(1)), (0x041B, shorts(1500, 2000, 0, 0)),
    (0x012D, shorts(2)), (0x012D, shorts(3)), (0x041B, shorts(600, 700, 100, 100)),
    # wmf2gd leaves filled ellipses white: this one is white in both.
    (0x012D, shorts(0)), (0x0418, shorts(700, 1300, 100, 800)),
    (0x012D, shorts(5)), (0x0324, shorts(3, 1400, 700, 1900, 700, 1650, 100)),
    (0x012D, shorts(6)), (0x081A, shorts(800, 550, 1100, 900, 1400, 900, 800, 200)),
    (0x012D, shorts(7)), (0x0214, shorts(900, 1000)), (0x0213, shorts(1400, 1900)),
]
open("scene.wmf", "wb").write(wmf(wrecords, (0, 0, 2000, 1500), 1000))
PY
wmf2gd --maxwidth=200 --maxheight=150 --maxsize -o scene_wmf.png scene.wmf
emf2svg-conv -w 200 -h 150 -i scene.emf -o /tmp/scene_emf.svg
rsvg-convert -w 200 -h 150 -b white /tmp/scene_emf.svg -o scene_emf.png
