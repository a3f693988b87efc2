// Shared set-up of the rasterizer benchmarks.
//
// Each figure class is benchmarked as "<figure>/<impl>", impl being
// "tarnwick" (ours), "cairo" (an image surface, RGB24, no antialiasing, line
// width 1) or "floor" (a plain loop that sets the same pixels; "memset" for
// whole-page fills). Every run sets items processed to the number of figures
// drawn; the ratio table after the run divides the rates. Add a new .cpp
// file with such triples to extend the table.
#pragma once

#include "raster/raster.h"

#include <cairo.h>

#include <cstdint>
#include <random>
#include <vector>

namespace tw::bench {

constexpr int kPageW = 1920, kPageH = 1080;

// A 1920 x 1080 page that both rasterizers draw on.
struct Page {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t{kPageW} * kPageH);
    raster::Surface surface{pixels.data(), kPageW, kPageH, kPageW};
    raster::IRect clip{0, 0, kPageW, kPageH};

    // A cairo context over the same pixels: aliased, width 1, solid colour.
    cairo_t* cairo();
    ~Page();

  private:
    cairo_surface_t* cs_ = nullptr;
    cairo_t* cr_ = nullptr;
};

struct Seg {
    raster::Point64 a, b;
};

// n random segments of about `length` pixels, all inside the page.
std::vector<Seg> random_segments(int n, int length, uint32_t seed = 1);

// n random top-left corners for w x h boxes inside the page.
std::vector<raster::Point64> random_corners(int n, int w, int h, uint32_t seed = 2);

// Sets the colour that cairo uses to 0x00RRGGBB.
void cairo_colour(cairo_t* cr, uint32_t rgb);

} // namespace tw::bench
