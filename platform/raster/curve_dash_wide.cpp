#include "raster/curve_dash_wide.h"

#include "raster/elliptic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw::raster::curve {

namespace {

constexpr double kPi = std::numbers::pi_v<double>;

} // namespace

WideDashRuns::WideDashRuns(const DashPattern& dash, double half) {
    if (dash.solid()) {
        all_ = true;
        return;
    }
    period_ = static_cast<double>(dash.period());
    std::vector<std::pair<double, double>> raw;
    auto put = [&](double a, double b) {
        if (b - a >= period_) {
            all_ = true;
            return;
        }
        const double shift = std::floor(a / period_) * period_;
        a -= shift;
        b -= shift;
        if (b <= period_) {
            raw.push_back({a, b});
        } else {
            raw.push_back({a, period_});
            raw.push_back({0, b - period_});
        }
    };
    dash.for_each(0, dash.period() - 1, [&](int64_t a, int64_t b) {
        put(static_cast<double>(a) - half, static_cast<double>(b) + half);
    });
    if (all_) return;
    std::sort(raw.begin(), raw.end());
    for (const auto& r : raw) {
        if (!runs_.empty() && r.first <= runs_.back().second)
            runs_.back().second = std::max(runs_.back().second, r.second);
        else
            runs_.push_back(r);
    }
}

int WideDashRuns::uniform(double lo, double hi) const {
    if (all_) return 1;
    const double base = std::floor(lo / period_) * period_;
    const double a = lo - base, b = hi - base;
    if (b >= period_) return -1;
    for (const auto& run : runs_) {
        if (b < run.first) return 0;  // both in the gap before this run
        if (a < run.first) return -1; // the run starts inside
        if (a <= run.second) return b <= run.second ? 1 : -1;
    }
    return 0; // after the last run
}

bool WideDashRuns::on(double pos) const {
    if (all_) return true;
    const double r = pos - std::floor(pos / period_) * period_;
    for (const auto& run : runs_) {
        if (r < run.first) return false;
        if (r <= run.second) return true;
    }
    return false;
}

WideCurveDash::WideCurveDash(const Box& box, const DashPattern& dash, int64_t width, Point64 start)
    : runs_(dash, static_cast<double>(width) / 2) {
    half_ = static_cast<double>(width) / 2;
    cx_ = static_cast<double>(box.left + box.right) / 2;
    cy_ = static_cast<double>(box.top + box.bottom) / 2;
    // a flat box still gets a curve of some width, so that directions map
    // to distinct points
    a_ = std::max<double>(static_cast<double>(box.right - box.left) / 2, 0.5);
    b_ = std::max<double>(static_cast<double>(box.bottom - box.top) / 2, 0.5);
    const double big = std::max(a_, b_), small = std::min(a_, b_);
    k_ = std::sqrt(std::max<double>(0, 1 - (small / big) * (small / big)));
    quarter_ = a_ == b_ ? a_ * kPi / 2 : big * comp_ellint_2(k_);
    perimeter_ = 4 * quarter_;
    const Point64 d = start.x == 0 && start.y == 0 ? Point64{1, 0} : start;
    start_t_ = parameter(static_cast<double>(d.x), static_cast<double>(d.y));
    origin_ = length_at(start_t_);
    cx2_ = box.left + box.right;
    cy2_ = box.top + box.bottom;
}

// Parameter t of the ellipse point (a cos t, -b sin t) on the ray along
// (dx, dy) (screen offsets), in [0, 2 pi).
double WideCurveDash::parameter(double dx, double dy) const {
    double t = std::atan2(-dy / b_, dx / a_);
    return t < 0 ? t + 2 * kPi : t;
}

double WideCurveDash::length_at(double t) const {
    if (a_ == b_) return a_ * t;
    // whole quarters, then the rest within one quarter (as 0 .. pi / 2)
    const double q = std::min<double>(std::floor(t / (kPi / 2)), 3);
    const double r = std::clamp<double>(t - q * (kPi / 2), 0, kPi / 2);
    // speed sqrt(a^2 sin^2 + b^2 cos^2): within even quarters it grows from
    // b to a, within odd ones from a to b
    const bool a_major = a_ >= b_;
    const bool even = static_cast<int>(q) % 2 == 0;
    const double big = std::max(a_, b_);
    // with a >= b the speed is big * sqrt(1 - k^2 cos^2), else
    // big * sqrt(1 - k^2 sin^2): an odd quarter swaps the two
    const bool sin_form = a_major != even;
    const double part =
        sin_form ? big * ellint_2(k_, r) : quarter_ - big * ellint_2(k_, kPi / 2 - r);
    return q * quarter_ + part;
}

double WideCurveDash::length_to(Point64 d) const {
    if (d.x == 0 && d.y == 0) d = {1, 0};
    double s = length_at(parameter(static_cast<double>(d.x), static_cast<double>(d.y))) - origin_;
    if (s < 0) s += perimeter_;
    return s;
}

WideCurveDash::Sample WideCurveDash::sample(int64_t x, int64_t y) const {
    const double dx = static_cast<double>(x) - cx_, dy = static_cast<double>(y) - cy_;
    if (dx == 0 && dy == 0) return {start_t_, 0};
    const double t = parameter(dx, dy);
    double s = length_at(t) - origin_;
    if (s < 0) s += perimeter_;
    return {t, s};
}

// On a closed curve the first dash also reaches back over the end.
bool WideCurveDash::drawn(double pos) const {
    return runs_.on(pos) || (pos > perimeter_ - half_ && runs_.on(pos - perimeter_));
}

// What drawn() gives for every position of [lo, hi] as WideDashRuns::uniform
// does: the first dash's reach back over the end counts beyond the wrap.
int WideCurveDash::uniform(double lo, double hi) const {
    const double wrap = perimeter_ - half_;
    const int here = runs_.uniform(lo, hi);
    if (here == 1 || hi <= wrap) return here;
    const int back = runs_.uniform(std::max(lo, wrap) - perimeter_, hi - perimeter_);
    if (lo > wrap && back == 1) return 1;
    return here == 0 && back == 0 ? 0 : -1;
}

// Pixels x0 .. x1 - 1 of one side of row y, whose parameters change
// monotonically along the row: where the ends fall in one dash or one gap
// and the start ray does not pass between them, so does every pixel between.
void WideCurveDash::add_run(int64_t y, int64_t x0, int64_t x1, Sample first, Sample last,
                            Spans& out) const {
    auto emit = [&](int64_t a, int64_t b) {
        if (!out.empty() && out.back().x1 == a)
            out.back().x1 = b;
        else
            out.push_back({a, b});
    };
    auto each = [&] {
        for (int64_t x = x0; x < x1; ++x) {
            const double pos = x == x0 ? first.pos : x + 1 == x1 ? last.pos : sample(x, y).pos;
            if (drawn(pos)) emit(x, x + 1);
        }
    };
    if (x1 - x0 <= 2) return each();
    const double tlo = std::min(first.t, last.t), thi = std::max(first.t, last.t);
    const bool crosses = start_t_ >= tlo && start_t_ <= thi;
    const double lo = std::min(first.pos, last.pos), hi = std::max(first.pos, last.pos);
    if (!crosses) {
        const int u = uniform(lo, hi);
        if (u == 1) emit(x0, x1);
        if (u >= 0) return;
    }
    if (x1 - x0 <= 4) return each();
    const int64_t mid = x0 + (x1 - x0) / 2;
    const Sample m = sample(mid, y), before = sample(mid - 1, y);
    add_run(y, x0, mid, first, before, out);
    add_run(y, mid, x1, m, last, out);
}

void WideCurveDash::add(int64_t y, int64_t x0, int64_t x1, int64_t left, int64_t right,
                        Spans& out) const {
    x0 = std::max(x0, left);
    x1 = std::min(x1, right);
    // the parameter is monotonic on each side of the centre column, and
    // constant on the centre row
    const int64_t mid = cx2_ >> 1;
    const bool odd = (cx2_ & 1) == 0; // a centre column of its own
    const int64_t ends[3][2] = {{x0, std::min(x1, odd ? mid : mid + 1)},
                                {std::max(x0, mid), std::min(x1, odd ? mid + 1 : mid)},
                                {std::max(x0, mid + 1), x1}};
    for (const auto& e : ends) {
        if (e[0] >= e[1]) continue;
        add_run(y, e[0], e[1], sample(e[0], y), sample(e[1] - 1, y), out);
    }
}

} // namespace tw::raster::curve
