// The characters of a stroked font rasterized once for each size and line
// thickness they are drawn at, as text drawn in TrueType faces keeps its
// glyphs: drawing text then copies bits.
#pragma once

#include <mutex>

#include "text/dos_text_style.h"
#include "text/text_mask.h"

// Held while glyphs are used: they stay valid meanwhile.
std::unique_lock<std::mutex> LockStrokeGlyphs();

// The pixels of character `c` of a stroked style, from its pen position:
// along the text from the character's start, across from the text's top.
// The caller holds the lock.
const TextMask& KeptStrokeGlyph(const DosTextStyle& style, int thickness, unsigned char c);
