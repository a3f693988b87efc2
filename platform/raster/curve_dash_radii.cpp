/*
 * Decides which pixels of a pie's two radii fall in a dash. The constructor reduces each radius to
 * a unit direction and a length; add then clips a run of pixels, and for each one position picks
 * the nearer radius and turns its distance along it into a dash position, which on looks up in the
 * pattern.
 */
#include "raster/curve_dash_radii.h"

#include <algorithm>
#include <cmath>

namespace tw::raster::curve {

RadiusDash::RadiusDash(int64_t cx2, int64_t cy2, Point64 start_dir, Point64 end_dir,
                       Point64 start_px, Point64 end_px, long double before, int64_t width,
                       const DashPattern& dash)
    : dash_(dash), wide_(dash, width > 1 ? static_cast<double>(width) / 2 : 0),
      cx_(static_cast<long double>(cx2) / 2), cy_(static_cast<long double>(cy2) / 2),
      before_(before), thin_(width <= 1) {
    // ray() reads cx_, cy_ and thin_, so it can run only after the initializer list has set them.
    s_ = ray(start_dir, start_px);
    e_ = ray(end_dir, end_px);
}

RadiusDash::Ray RadiusDash::ray(Point64 dir, Point64 px) const {
    Ray r;
    r.dir = dir;
    const long double dx = static_cast<long double>(dir.x), dy = static_cast<long double>(dir.y);
    const long double n = std::hypot(dx, dy);
    // A zero direction falls back to the +x axis, avoiding a division by zero.
    r.ux = n > 0 ? dx / n : 1;
    r.uy = n > 0 ? dy / n : 0;
    r.x_major = std::fabs(dx) >= std::fabs(dy);
    const long double ox = static_cast<long double>(px.x) - cx_,
                      oy = static_cast<long double>(px.y) - cy_;
    // One-pixel lengths are whole steps on the major axis: centre 5.5 and curve pixel 10 give
    // floor(4.5) = 4.
    r.len = thin_ ? std::floor(std::max(std::fabs(r.x_major ? ox : oy), 0.0L)) : std::hypot(ox, oy);
    return r;
}

long double RadiusDash::position(int64_t x, int64_t y) const {
    const long double dx = static_cast<long double>(x) - cx_,
                      dy = static_cast<long double>(y) - cy_;
    // distance to each radius (a segment from the centre outwards)
    auto dist = [&](const Ray& r) {
        const long double t = dx * r.ux + dy * r.uy;
        // Behind the centre, the segment's nearest point is the centre itself.
        if (t <= 0) return std::hypot(dx, dy);
        return std::fabs(dx * r.uy - dy * r.ux);
    };
    const bool on_end = dist(e_) <= dist(s_);
    const Ray& r = on_end ? e_ : s_;
    long double along;
    if (thin_)
        along = std::floor(std::fabs(r.x_major ? dx : dy));
    else
        along = dx * r.ux + dy * r.uy;
    // For a one-pixel pen with before_ = 20 and both lengths 5, along = 4 on the end radius gives
    // 20 and along = 0 gives 24; the start radius continues from 24 + along, so its first step
    // outwards is 25. The curve pixel, along = 5, is clamped to 20.
    if (on_end) {
        // steps from the arc's end: the first pixel inside the curve is 0
        const long double back =
            thin_ ? std::max<long double>(0, e_.len - 1 - along) : e_.len - along;
        return before_ + back;
    }
    // one-pixel radii meet at the centre pixel, which the end radius takes
    return before_ + (thin_ ? e_.len - 1 : e_.len) + along;
}

bool RadiusDash::on(long double pos) const {
    if (thin_) {
        const int64_t step = static_cast<int64_t>(pos);
        bool hit = false;
        // The range is a single step, so the callback being called at all is the answer and its
        // arguments are ignored.
        dash_.for_each(step, step, [&](int64_t, int64_t) { hit = true; });
        return hit;
    }
    return wide_.on(static_cast<double>(pos));
}

void RadiusDash::add(int64_t y, int64_t x0, int64_t x1, int64_t left, int64_t right,
                     Spans& out) const {
    x0 = std::max(x0, left);
    x1 = std::min(x1, right);
    for (int64_t x = x0; x < x1; ++x) {
        if (!on(position(x, y))) continue;
        // Extends the previous span when it ends at this pixel. Spans hold columns only, so out
        // must not mix rows.
        if (!out.empty() && out.back().x1 == x)
            ++out.back().x1;
        else
            out.push_back({x, x + 1});
    }
}

} // namespace tw::raster::curve
