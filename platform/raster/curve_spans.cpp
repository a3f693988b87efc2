/*
 * Set arithmetic on the column ranges of one row, plus a store that gathers ranges in arbitrary
 * row order. normalize brings a list into the sorted, disjoint form that intersect and subtract
 * depend on for their single forward sweep. RowSet collects items, finish groups them by row, and
 * row copies one group out and normalizes it.
 */
#include "raster/curve_spans.h"

#include <algorithm>

namespace tw::raster::curve {

void normalize(Spans& v) {
    std::erase_if(v, [](const Span& s) { return s.x0 >= s.x1; });
    if (v.size() < 2) return;
    if (v.size() <= 16) {
        for (size_t i = 1; i < v.size(); ++i) { // rows hold few spans
            const Span s = v[i];
            size_t j = i;
            for (; j > 0 && s.x0 < v[j - 1].x0; --j)
                v[j] = v[j - 1];
            v[j] = s;
        }
    } else {
        std::sort(v.begin(), v.end(), [](const Span& a, const Span& b) { return a.x0 < b.x0; });
    }
    size_t n = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        // Touching spans are joined too: [2, 5) and [5, 9) become [2, 9), so neighbours in the
        // result have a gap between them.
        if (v[i].x0 <= v[n].x1)
            v[n].x1 = std::max(v[n].x1, v[i].x1);
        else
            v[++n] = v[i];
    }
    v.resize(n + 1);
}

void intersect(const Spans& a, const Spans& b, Spans& out) {
    out.clear();
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        int64_t lo = std::max(a[i].x0, b[j].x0), hi = std::min(a[i].x1, b[j].x1);
        if (lo < hi) out.push_back({lo, hi});
        if (a[i].x1 < b[j].x1)
            ++i;
        else
            ++j;
    }
}

void subtract(const Spans& a, const Spans& b, Spans& out) {
    out.clear();
    size_t j = 0;
    for (Span s : a) {
        while (j < b.size() && b[j].x1 <= s.x0)
            ++j;
        // k runs ahead separately because a span of b may also reach into the next span of a; j
        // passes only those ending at or before s.
        size_t k = j;
        while (k < b.size() && b[k].x0 < s.x1) {
            if (b[k].x0 > s.x0) out.push_back({s.x0, b[k].x0});
            s.x0 = std::max(s.x0, b[k].x1);
            ++k;
        }
        if (s.x0 < s.x1) out.push_back(s);
    }
}

void RowSet::finish() {
    if (items_.empty()) return;
    first_ = hi_;
    end_ = lo_;
    for (const Item& it : items_) {
        first_ = std::min(first_, it.y);
        end_ = std::max(end_, it.y + 1);
    }
    // counting sort by row
    start_.assign(static_cast<size_t>(end_ - first_) + 1, 0);
    // Counts go one slot up, so the running sum turns them into start indices: rows holding 2, 0
    // and 3 spans give 0, 2, 2, 5.
    for (const Item& it : items_)
        ++start_[static_cast<size_t>(it.y - first_) + 1];
    for (size_t i = 1; i < start_.size(); ++i)
        start_[i] += start_[i - 1];
    sorted_.resize(items_.size());
    std::vector<uint32_t> at(start_.begin(), start_.end() - 1);
    for (const Item& it : items_)
        sorted_[at[static_cast<size_t>(it.y - first_)]++] = it.s;
    items_.clear();
    items_.shrink_to_fit();
}

void RowSet::row(int64_t y, Spans& out) const {
    out.clear();
    if (y < first_ || y >= end_) return;
    const size_t i = static_cast<size_t>(y - first_);
    out.assign(sorted_.begin() + start_[i], sorted_.begin() + start_[i + 1]);
    normalize(out);
}

} // namespace tw::raster::curve
