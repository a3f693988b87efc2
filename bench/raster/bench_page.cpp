/*
 * Gives a benchmark page its cairo context and makes the random figures that the benchmarks draw.
 * The context is created on first use over the page's own pixel memory, so cairo and the raster
 * surface write to the same buffer. Each generator starts its own engine from the seed it is
 * given, so equal arguments give equal figures, and it limits the starting points so that the
 * figures stay on the page.
 */
#include "bench_page.h"
#include "floor_loops.h"

#include <algorithm>
#include <cmath>

namespace tw::bench {

cairo_t* Page::cairo() {
    if (!cr_) {
        // The surface borrows the pixels, so the vector must not be resized afterwards. The stride
        // is in bytes: 1920 * 4 = 7680.
        cs_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                  CAIRO_FORMAT_RGB24, kPageW, kPageH, kPageW * 4);
        cr_ = cairo_create(cs_);
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr_, 1.0);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    }
    return cr_;
}

Page::~Page() {
    // Both pointers are null if cairo() was never called. The pixels are still alive here, as
    // members are destroyed after this body.
    if (cr_) cairo_destroy(cr_);
    if (cs_) cairo_surface_destroy(cs_);
}

std::vector<Seg> random_segments(int n, int length, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> angle(0, 2 * M_PI);
    std::vector<Seg> out;
    for (int i = 0; i < n; ++i) {
        const double a = angle(rng);
        const int64_t dx = std::lround(length * std::cos(a)),
                      dy = std::lround(length * std::sin(a));
        // Starts that keep both ends on the page.
        std::uniform_int_distribution<int64_t> px(std::max<int64_t>(0, -dx),
                                                  kPageW - 1 - std::max<int64_t>(0, dx));
        // A dy of -30 allows y from 30 to 1079, a dy of 30 from 0 to 1049. A length above 1079
        // could leave this range empty.
        std::uniform_int_distribution<int64_t> py(std::max<int64_t>(0, -dy),
                                                  kPageH - 1 - std::max<int64_t>(0, dy));
        const int64_t x = px(rng), y = py(rng);
        out.push_back({{x, y}, {x + dx, y + dy}});
    }
    return out;
}

std::vector<raster::Point64> random_corners(int n, int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    // Both bounds are inclusive: a box 101 wide starts at 1819 at most and then ends on column
    // 1919.
    std::uniform_int_distribution<int> px(0, kPageW - w), py(0, kPageH - h);
    std::vector<raster::Point64> out;
    for (int i = 0; i < n; ++i) {
        const int64_t x = px(rng);
        out.push_back({x, py(rng)});
    }
    return out;
}

void cairo_colour(cairo_t* cr, uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0,
                         (rgb & 255) / 255.0);
}

std::vector<std::vector<raster::Point64>> random_polygons(int n, int vertices, int size,
                                                          uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> ox(0, kPageW - size), oy(0, kPageH - size), d(0, size - 1);
    std::vector<std::vector<raster::Point64>> out(n);
    for (auto& poly : out) {
        // The square is placed first and the vertices fall inside it, at offsets from 0 to size -
        // 1. Vertices may coincide, so edges of zero length are possible.
        const int64_t x = ox(rng), y = oy(rng);
        for (int i = 0; i < vertices; ++i) {
            const int64_t px = x + d(rng);
            poly.push_back({px, y + d(rng)});
        }
    }
    return out;
}

} // namespace tw::bench
