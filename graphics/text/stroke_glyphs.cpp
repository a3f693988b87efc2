/*
 * Turns stroked glyphs into pixel masks and runs, and keeps them for the sizes used last. A caller
 * takes LockStrokeGlyphs, gets a face from KeptStrokeGlyphs and asks it for glyphs, which are
 * rasterised on first request. The list of sizes and the glyphs in them are shared and have no
 * lock of their own, so the caller's lock must last as long as it uses them.
 */
#include "text/stroke_glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// One size and thickness of one font, its glyphs made as they are asked for.
struct Sized;
std::unique_ptr<KeptGlyph> Rasterize(const Sized& s, const StrokeGlyph& g);

struct Sized final : KeptStrokeFace {
    const StrokeFont* font = nullptr;
    double unit_x = 0, unit_y = 0;
    int thickness = 1;
    std::array<std::unique_ptr<KeptGlyph>, StrokeFont::count> glyphs;

    // Bytes outside the font share the slot of '?', matching the glyph that StrokeFont::glyph
    // falls back to.
    const KeptGlyph& glyph(unsigned char c) override {
        const int index = c >= StrokeFont::first && c < StrokeFont::first + StrokeFont::count
                              ? c - StrokeFont::first
                              : '?' - StrokeFont::first;
        if (!glyphs[index]) glyphs[index] = Rasterize(*this, font->glyph(c));
        return *glyphs[index];
    }
};

constexpr size_t sizes_kept = 8; // sizes kept, the most recently used first

// Never destroyed, so text drawn while the program exits can still use them.
std::mutex& glyph_mutex = *new std::mutex;
std::vector<std::unique_ptr<Sized>>& sizes = *new std::vector<std::unique_ptr<Sized>>;

// A hit moves to the front: finding C in A B C gives C A B. The font's address can serve as a key
// because replaced fonts are retired, not freed.
Sized& SizedFor(const DosTextStyle& style, int thickness) {
    for (size_t i = 0; i < sizes.size(); ++i) {
        Sized& s = *sizes[i];
        if (s.font == style.stroke && s.unit_x == style.unit_x && s.unit_y == style.unit_y &&
            s.thickness == thickness) {
            std::rotate(sizes.begin(), sizes.begin() + i, sizes.begin() + i + 1);
            return *sizes.front();
        }
    }
    // Drops the size unused for longest, which ends references to its face and glyphs.
    if (sizes.size() == sizes_kept) sizes.pop_back();
    auto s = std::make_unique<Sized>();
    s->font = style.stroke;
    s->unit_x = style.unit_x;
    s->unit_y = style.unit_y;
    s->thickness = thickness;
    sizes.insert(sizes.begin(), std::move(s));
    return *sizes.front();
}

std::unique_ptr<KeptGlyph> Rasterize(const Sized& s, const StrokeGlyph& g) {
    const StrokeFont& font = *s.font;
    const auto along = [&](int x) { return (x - g.left) * s.unit_x; };
    // Measured from the font's top, not the glyph's, so that all characters line up.
    const auto across = [&](int y) { return (y - font.top) * s.unit_y; };
    double a0 = 0, a1 = 0, c0 = 0, c1 = 0;
    for (size_t i = 0; i < g.points.size(); ++i) {
        const double a = along(g.points[i].x), c = across(g.points[i].y);
        a0 = i ? std::min(a0, a) : a, a1 = i ? std::max(a1, a) : a;
        c0 = i ? std::min(c0, c) : c, c1 = i ? std::max(c1, c) : c;
    }
    const double m = s.thickness + 1.0;
    // Bounded first, since converting a double outside LONG's range is undefined.
    const auto edge = [](double v) { return static_cast<LONG>(std::clamp(v, -1.0e6, 1.0e6)); };
    // Right and bottom are exclusive: at thickness 1, points from 0 to 10 give -2 to 13.
    const RECT box{edge(std::floor(a0 - m)), edge(std::floor(c0 - m)), edge(std::ceil(a1 + m) + 1),
                   edge(std::ceil(c1 + m) + 1)};
    auto glyph = std::make_unique<KeptGlyph>(KeptGlyph{TextMask(box), {}, box});
    TextMask* mask = &glyph->mask;
    uint32_t first = 0;
    for (uint32_t last : g.stroke_ends) {
        for (uint32_t i = first; i < last; ++i) {
            // The first point is joined to itself, so a stroke of one point is still drawn.
            const uint32_t from = i == first ? i : i - 1;
            mask->Line(along(g.points[from].x), across(g.points[from].y), along(g.points[i].x),
                       across(g.points[i].y), s.thickness);
        }
        first = last;
    }
    // The runs, row by row (kept glyphs are at most a few hundred pixels).
    TwRun run{0, 0, 0};
    mask->ForEachSet([&](int64_t x, int64_t y) {
        // Pixels 3, 4 and 5 of row 2 become one run from 3 to 6, its end exclusive.
        if (run.x1 == x && run.y == y && run.x1 > run.x0) {
            ++run.x1;
            return;
        }
        if (run.x1 > run.x0) glyph->runs.push_back(run);
        run = TwRun{static_cast<short>(y), static_cast<short>(x), static_cast<short>(x + 1)};
    });
    // No later pixel closes the last run.
    if (run.x1 > run.x0) glyph->runs.push_back(run);
    return glyph;
}

} // namespace

std::unique_lock<std::mutex> LockStrokeGlyphs() {
    return std::unique_lock<std::mutex>(glyph_mutex);
}

KeptStrokeFace& KeptStrokeGlyphs(const DosTextStyle& style, int thickness) {
    return SizedFor(style, thickness);
}
