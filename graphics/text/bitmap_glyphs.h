// The characters of the 8 x 8 bitmap font as runs of pixels, made once for
// each multiple of its cell they are drawn at.
#pragma once

#include <mutex>
#include <vector>

#include "text/rom_font.h"
#include "twplatform.h"

struct BitmapGlyph {
    std::vector<TwRun> runs; // from the cell's top left
    RECT bounds;             // the cell
};

// Held while glyphs are used: they stay valid meanwhile.
std::unique_lock<std::mutex> LockBitmapGlyphs();

// Multiples of the cell up to this are kept; larger text is drawn otherwise.
constexpr int kept_bitmap_multiple = 16;

// The kept glyphs of one font at one multiple.
class KeptBitmapFace {
  public:
    // Character `c`, made on first use. The caller holds the lock.
    virtual const BitmapGlyph& glyph(unsigned char c) = 0;

  protected:
    ~KeptBitmapFace() = default;
};

// `font` at `multiple_x` x `multiple_y` pixels a cell pixel; valid while
// the lock is held.
KeptBitmapFace& KeptBitmapGlyphs(const RomFont& font, int multiple_x, int multiple_y);
