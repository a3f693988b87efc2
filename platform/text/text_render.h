// Laying out and drawing a run of Windows-1252 bytes in one sized face, in
// any of the four quarter-turn directions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "raster/raster.h"
#include "text/sized_face.h"

namespace tw::text {

// Quarter turns (0..3, counter-clockwise) nearest to an escapement given in
// tenths of a degree.
int quarter_turns(int64_t escapement);

// Unit vectors on the device (y down) of a direction: `along` the text and
// `down` from the top of the cell towards its bottom.
struct Direction {
    int along_x, along_y, down_x, down_y;
};
Direction direction_of(int quarter_turns);

// Sum of the advances of `n` bytes.
int64_t text_advance(const SizedFace& face, const unsigned char* text, size_t n);

// Where the text goes: `cell_x`, `cell_y` is the device point of the cell's
// top-left corner as seen along the text (its start, at the top), `turns`
// the direction, `width` the advance of the whole text.
struct TextPlacement {
    int turns = 0;
    int64_t cell_x = 0, cell_y = 0;
    int64_t width = 0;
};

// Fills the cell with `background` (when `opaque`) and draws the glyphs in
// `color`, both surface pixels; only pixels inside `clip` are touched, and
// glyphs outside it are skipped without being visited pixel by pixel.
void render_text(const raster::Surface& s, const raster::IRect& clip, const SizedFace& face,
                 const TextPlacement& at, const unsigned char* text, size_t n, bool opaque,
                 uint32_t background, uint32_t color);

} // namespace tw::text
