// The characters of a stroked font rasterized once for each size and line
// thickness they are drawn at, as text drawn in TrueType faces keeps its
// glyphs: drawing text then copies bits.
#pragma once

#include <mutex>
#include <vector>

#include "text/dos_text_style.h"
#include "text/text_mask.h"

// Held while glyphs are used: they stay valid meanwhile.
std::unique_lock<std::mutex> LockStrokeGlyphs();

// The pixels of a character of a stroked style, from its pen position:
// along the text from the character's start, across from the text's top;
// as a mask, and as runs along its rows within `bounds`.
struct KeptGlyph {
    TextMask mask;
    std::vector<TwRun> runs;
    RECT bounds;
};

// The kept glyphs of one style and thickness.
class KeptStrokeFace {
  public:
    // Character `c`, made on first use. The caller holds the lock.
    virtual const KeptGlyph& glyph(unsigned char c) = 0;

  protected:
    ~KeptStrokeFace() = default;
};

// The style's glyphs; valid while the lock is held.
KeptStrokeFace& KeptStrokeGlyphs(const DosTextStyle& style, int thickness);
