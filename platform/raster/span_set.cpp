#include "raster/span_set.h"

#include <algorithm>

namespace tw::raster {

void SpanSet::add(int64_t y, int64_t x0, int64_t x1) {
    if (y < clip_.top || y >= clip_.bottom) return;
    x0 = std::max<int64_t>(x0, clip_.left);
    x1 = std::min<int64_t>(x1, clip_.right);
    if (x0 >= x1) return;
    spans_.push_back({static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1)});
    // Many overlapping shapes: merge now and then, so memory follows the
    // covered area rather than the number of shapes.
    if (spans_.size() >= compact_at_) {
        merge();
        compact_at_ = std::max(kCompactMin, 2 * spans_.size());
    }
}

void SpanSet::merge() {
    if (spans_.size() < 2) return;
    auto before = [](const RowSpan& a, const RowSpan& b) {
        return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
    };
    // A single shape adds its rows in order.
    if (!std::is_sorted(spans_.begin(), spans_.end(), before))
        std::sort(spans_.begin(), spans_.end(), before);
    size_t out = 0;
    for (size_t i = 1; i < spans_.size(); ++i) {
        RowSpan& last = spans_[out];
        const RowSpan& s = spans_[i];
        if (s.y == last.y && s.x0 <= last.x1)
            last.x1 = std::max(last.x1, s.x1);
        else
            spans_[++out] = s;
    }
    spans_.resize(out + 1);
}

void SpanSet::paint(const Surface& s, const Paint& p) {
    merge();
    for (const RowSpan& r : spans_)
        paint_span(s, r.y, r.x0, r.x1, p);
}

} // namespace tw::raster
