#include "raster/stroke_dash.h"

#include <cmath>

namespace tw::raster {

namespace {
// Keeps positions well inside int64 whatever the list holds.
constexpr int64_t kMaxPeriod = int64_t{1} << 48;
} // namespace

DashPattern::DashPattern(const std::vector<uint32_t>& dashes, int64_t width) {
    // An odd-length list runs twice through, so dashes and gaps alternate.
    const size_t n = dashes.size() % 2 ? 2 * dashes.size() : dashes.size();
    auto at = [&](size_t i) { return static_cast<int64_t>(dashes[i % dashes.size()]); };
    // Solid unless some gap stays open (wider than the caps close); most
    // pens end here without allocating.
    bool open_gap = false;
    int64_t sum = 0;
    for (size_t i = 0; i + 1 < n && sum <= kMaxPeriod; i += 2) {
        sum += at(i) + at(i + 1);
        open_gap |= at(i + 1) > width;
    }
    if (sum == 0 || !open_gap) return;

    int64_t pos = 0;
    std::vector<Run> runs;
    runs.reserve(n / 2);
    for (size_t i = 0; i + 1 < n; i += 2) {
        const int64_t dash = at(i), gap = at(i + 1);
        if (pos + dash + gap > kMaxPeriod) break;
        if (!runs.empty() && runs.back().b == pos)
            runs.back().b = pos + dash; // joined across a closed gap
        else
            runs.push_back({pos, pos + dash});
        pos += dash + gap;
        if (gap <= width) runs.back().b = pos; // the next dash continues this run
    }
    if (runs.empty()) return;
    if (runs.size() > 1 && runs.back().b == pos) {
        // A run still open at the period's end continues into the first one.
        runs.front().a = runs.back().a - pos;
        runs.pop_back();
    } else if (runs.back().b == pos) {
        return; // one run round the whole period: solid after all
    }
    solid_ = false;
    period_ = pos;
    runs_ = std::move(runs);
}

bool DashPattern::covers(long double pos) const {
    if (solid_) return true;
    const long double p = static_cast<long double>(period_);
    const long double base = std::floor(pos / p) * p;
    for (int k = -1; k <= 1; ++k)
        for (const Run& r : runs_) {
            const long double a = base + k * p + r.a, b = base + k * p + r.b;
            if (a < pos && pos < b) return true;
        }
    return false;
}

} // namespace tw::raster
