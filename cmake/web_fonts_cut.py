#!/usr/bin/python3
"""web_fonts_cut.py SOURCE DEST [SOURCE DEST ...]

Cuts each TrueType or OpenType face to the characters the text service
draws (code page 1252: all of 0-FF and the 27 of 80-9F that are not
Latin-1), its outlines, hinting, metrics and other tables unchanged. A face
whose licence reserves its name for the original (the Liberation families,
SIL OFL 1.1) is renamed Tarnwick in its names; its notices stay."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

CP1252 = set(range(0x100)) | {
    0x152, 0x153, 0x160, 0x161, 0x178, 0x17D, 0x17E, 0x192, 0x2C6, 0x2DC, 0x2013, 0x2014,
    0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022, 0x2026, 0x2030,
    0x2039, 0x203A, 0x20AC, 0x2122}
RESERVED = {'Liberation': 'Tarnwick'}
# Family, unique, full, PostScript, typographic family, compatible full,
# WWS family: the names a face goes by (not its copyright or trademark).
NAME_IDS = (1, 3, 4, 6, 16, 18, 21)


def options():
    o = subset.Options()
    o.notdef_outline = True
    o.name_IDs = ['*']
    o.name_languages = ['*']
    o.name_legacy = True
    # No shaping: glyphs are found by character alone, never substituted.
    o.layout_features = []
    o.hinting_tables = ['*']
    o.legacy_kern = True
    o.drop_tables = []
    o.passthrough_tables = True
    o.prune_unicode_ranges = False
    return o


def cut(source, dest):
    font = TTFont(source)
    s = subset.Subsetter(options())
    s.populate(unicodes=CP1252)
    s.subset(font)
    for record in font['name'].names:
        if record.nameID in NAME_IDS:
            text = record.toUnicode()
            for old, new in RESERVED.items():
                text = text.replace(old, new)
            record.string = text
    font.save(dest)


def main(args):
    if not args or len(args) % 2:
        sys.exit(__doc__)
    for source, dest in zip(args[::2], args[1::2]):
        cut(source, dest)


if __name__ == '__main__':
    main(sys.argv[1:])
