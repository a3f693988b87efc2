#!/usr/bin/env python3
"""Writes the seed call sequences of the bgi_calls fuzzer into seeds/.

Each call is its number, then one byte per argument: an index into the
fuzzer's kValues (0..31), another byte b as the value b - 128, or 0xFF and
four bytes of a raw int (big-endian)."""
import os
import struct

# indexes into kValues
ZERO, ONE, TEN, TWENTY, W, H, HUNDRED, DEG360 = 0, 1, 6, 7, 11, 10, 13, 16
BIG, HUGE, MAX, MIN = 25, 27, 28, 29


def raw(v):
    return bytes([0xFF]) + struct.pack(">i", v)


def small(v):  # -96 .. 126 as b - 128
    return bytes([v + 128])


seeds = {
    "curves": bytes([0, W, H, BIG, 1, TWENTY, TWENTY, ZERO, DEG360, MAX,
                     2, TEN, TEN, ZERO, HUNDRED, BIG, ONE, 3, W, H, MAX, MAX]),
    "wedges": bytes([19, ZERO, ZERO, HUNDRED, 4, TWENTY, TWENTY, ZERO, HUNDRED, HUGE,
                     5, MAX, MIN, ZERO, DEG360, BIG, BIG]),
    "lines": bytes([9, MIN, MIN, MAX, MAX, 19, ONE, ZERO, BIG, 8, MIN, TEN, MAX, TWENTY,
                    7, TEN, TEN, TWENTY, TWENTY, MAX, ONE, 12, MAX, MAX, 11, MIN, MIN]),
    "polygons": bytes([14, 4, MIN, MIN, MAX, MIN, MAX, MAX, MIN, MAX, 1, 1,
                       16, TWENTY, TWENTY, 15]),
    "text": bytes([25, ONE, ZERO, MAX, 28, 5]) + b"Hello" + bytes([TEN, TEN, 1]) +
            bytes([26, MAX, ONE, MAX, ONE, 29, 2]) + b"Hi" + raw(2**31 - 3) + small(5) + b"\0",
    "images": bytes([30, MAX, MAX, MIN, MIN, ONE, 33, MIN, MIN, MAX, MAX, ZERO, ZERO, ONE,
                     33, ZERO, ZERO, TEN, TEN, MAX, MIN, ONE]),
}

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")
os.makedirs(here, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
