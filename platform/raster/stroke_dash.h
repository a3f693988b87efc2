// Dash patterns as runs of "on" positions along a stroke.
//
// Positions count from the start of the call. A dash of length d starting at
// a covers the closed interval [a, a + d]; the pen's caps then add half its
// width at both ends (for a one-pixel line: steps a .. a + d, d + 1 pixels).
// Gaps that the caps close (g <= width) join their dashes into one.
#pragma once

#include <cstdint>
#include <vector>

namespace tw::raster {

class DashPattern {
  public:
    // An empty list or one whose lengths add up to 0 is solid; an odd-length
    // list is used twice so that dashes and gaps alternate.
    DashPattern(const std::vector<uint32_t>& dashes, int64_t width);

    bool solid() const { return solid_; }
    int64_t period() const { return period_; }

    // Calls f(a, b) in increasing order for every on-interval [a, b] that
    // meets [lo, hi].
    template <class F> void for_each(int64_t lo, int64_t hi, F&& f) const {
        if (solid_) {
            f(lo, hi);
            return;
        }
        for (int64_t q = floor_div(lo, period_) - 1;; ++q) {
            const int64_t base = q * period_;
            if (base + runs_.front().a > hi) return;
            for (const Run& r : runs_) {
                if (base + r.a > hi) return;
                if (base + r.b >= lo) f(base + r.a, base + r.b);
            }
        }
    }

    // True when pos lies strictly inside an on-interval.
    bool covers(long double pos) const;

    // Reduces a position modulo the period.
    int64_t wrap(int64_t pos) const { return solid_ ? 0 : pos - floor_div(pos, period_) * period_; }

  private:
    struct Run {
        int64_t a, b; // a may be negative: a run joined across the period's end
    };
    static int64_t floor_div(int64_t a, int64_t b) {
        int64_t q = a / b;
        return (a % b != 0 && a < 0) ? q - 1 : q;
    }

    bool solid_ = true;
    int64_t period_ = 0;
    std::vector<Run> runs_;
};

} // namespace tw::raster
