// One-pixel lines: pixel-by-pixel stepping along the major axis, leaving out
// the end point, clipped analytically so that the pixels drawn are exactly
// those the unclipped stepping would draw.
//
// Step i (0 <= i < major length) lies at major = a0 + sa * i and
// minor = b0 + sb * floor((2 * i * db + da) / (2 * da)): the minor offset is
// rounded to nearest, halves away from the start.
#pragma once

#include "raster/raster.h"
#include "raster/stroke_dash.h"

#include <cstddef>
#include <cstdint>

namespace tw::raster {

struct ThinLine {
    int64_t a0 = 0, b0 = 0; // start on the major and minor axis
    int64_t da = 0, db = 0; // absolute extents; da >= db
    int sa = 1, sb = 1;     // directions
    bool x_major = true;

    // Points are saturated (see clip.h). A zero-length line has one step.
    ThinLine(Point64 p, Point64 q);

    // Number of pixel steps the line advances a dash pattern by.
    int64_t length() const { return da; }

    // The steps [first, last] that fall inside clip; false when none do.
    bool clip_steps(const IRect& clip, int64_t& first, int64_t& last) const;

    // Minor coordinate and stepping remainder at step i > 0.
    void start_at(int64_t i, int64_t& minor, int64_t& rem) const;

    // Calls plot(x, y) for steps first .. last (inside clip_steps' range).
    template <class Plot> void walk(int64_t first, int64_t last, Plot&& plot) const {
        if (first > last) return;
        int64_t minor = b0, rem = da, step = 2 * db, lim = 2 * da;
        if (first > 0 && da > 0) start_at(first, minor, rem);
        int64_t major = a0 + sa * first;
        for (int64_t i = first; i <= last; ++i) {
            if (x_major)
                plot(major, minor);
            else
                plot(minor, major);
            major += sa;
            rem += step;
            if (rem >= lim) {
                rem -= lim;
                minor += sb;
            }
        }
    }

    // As walk, handing op the pixel itself: steps first .. last must lie on
    // the surface.
    template <class Op>
    void walk_pixels(const Surface& s, int64_t first, int64_t last, Op&& op) const {
        if (first > last) return;
        int64_t minor = b0, rem = da;
        const int64_t step = 2 * db, lim = 2 * da;
        if (first > 0 && da > 0) start_at(first, minor, rem);
        const int64_t major = a0 + sa * first;
        const std::ptrdiff_t stride = s.stride;
        uint32_t* p = x_major ? s.row(static_cast<int>(minor)) + major
                              : s.row(static_cast<int>(major)) + minor;
        const std::ptrdiff_t along = x_major ? sa : sa * stride,
                             across = x_major ? sb * stride : sb;
        for (int64_t i = first; i <= last; ++i) {
            op(*p);
            p += along;
            rem += step;
            if (rem >= lim) {
                rem -= lim;
                p += across;
            }
        }
    }
};

// Draws the clipped steps of `line` whose dash positions (phase + step) are
// on.
// Calls run(f, l) for each stretch of steps f .. l of `line` that lies in
// the clip and whose dash positions (phase + step) are on.
template <class Run>
void thin_runs(const ThinLine& line, const IRect& clip, const DashPattern& dash, int64_t phase,
               Run&& run) {
    int64_t first, last;
    if (!line.clip_steps(clip, first, last)) return;
    if (dash.solid()) {
        run(first, last);
        return;
    }
    dash.for_each(phase + first, phase + last, [&](int64_t a, int64_t b) {
        run(a - phase > first ? a - phase : first, b - phase < last ? b - phase : last);
    });
}

} // namespace tw::raster
