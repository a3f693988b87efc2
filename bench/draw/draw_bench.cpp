// The whole BGI call, lock and refresh included, on the visual page of a
// 1920 x 1080 headless window with refreshing on. Times are wall-clock: the
// window thread's painting is part of the cost. The "-norefresh" rows draw
// with automatic refreshing off, for comparison. Names and the ratio table
// as in bench/raster: "<figure>/tarnwick", "/cairo", "/floor" or "/memset".
// --dos-display runs them on the DOS display.
#include "bench_page.h"
#include "floor_loops.h"
#include "outline_floors.h"
#include "flood_floors.h"
#include "ratio_table.h"

#include "graphics.h"
#include "tarnwick_test.h"
#include "window/dos_display.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace tw::bench {
namespace {

// A power of two, so that masking the running counter with kSets - 1 walks the prepared inputs in
// a ring: round 1023 takes entry 1023 and round 1024 takes entry 0 again. With a size such as 1000
// the mask would skip some entries and still reach past the vector's end.
constexpr int kSets = 1024;

// --- lines -----------------------------------------------------------------

void line_bgi(benchmark::State& st, int length) {
    // The segments are made before the clocked loop, so only the drawing is timed. The cairo and
    // floor versions ask for their segments with the same arguments.
    const auto segs = random_segments(kSets, length);
    setcolor(WHITE);
    size_t i = 0;
    for (auto _ : st) {
        const Seg& s = segs[i++ & (kSets - 1)];
        // The prepared points hold 64-bit coordinates and the BGI calls take int, hence the casts
        // here and in the other tarnwick rows.
        line(int(s.a.x), int(s.a.y), int(s.b.x), int(s.b.y));
    }
    // One item is one figure, so the reported items per second are calls per second. The page
    // fills and the flood count differently.
    st.SetItemsProcessed(st.iterations());
}

// Cairo's whole coordinates lie on the corners between pixels, so 0.5 is added to each end to run
// the path through pixel centres: pixel 10 has its centre at 10.5.
void line_cairo(benchmark::State& st, int length) {
    Page page;
    const auto segs = random_segments(kSets, length);
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0xFFFFFF);
    size_t i = 0;
    for (auto _ : st) {
        const Seg& s = segs[i++ & (kSets - 1)];
        cairo_move_to(cr, s.a.x + 0.5, s.a.y + 0.5);
        cairo_line_to(cr, s.b.x + 0.5, s.b.y + 0.5);
        // Stroking also empties the path, so each round draws its own segment and none of the
        // earlier ones.
        cairo_stroke(cr);
    }
    st.SetItemsProcessed(st.iterations());
}

void line_floor(benchmark::State& st, int length) {
    Page page;
    const auto segs = random_segments(kSets, length);
    size_t i = 0;
    for (auto _ : st)
        floor_line(page.pixels.data(), segs[i++ & (kSets - 1)], 0xFFFFFF);
    // Hands the buffer's address to an optimisation barrier once the loop is over, so that the
    // pixels count as used although no code here reads them back.
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

// --- 50 x 50 bars ------------------------------------------------------------

void bar_bgi(benchmark::State& st) {
    // The corners are drawn for a figure of 50 x 50, the size each version of the bar then fills
    // from them.
    const auto at = random_corners(kSets, 50, 50);
    setfillstyle(SOLID_FILL, LIGHTBLUE);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        bar(int(p.x), int(p.y), int(p.x) + 50, int(p.y) + 50);
    }
    st.SetItemsProcessed(st.iterations());
}

void bar_cairo(benchmark::State& st) {
    Page page;
    const auto at = random_corners(kSets, 50, 50);
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0x5454FC);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        // A fill covers the area between pixel corners, so whole coordinates fit the pixels and
        // the half-pixel shift of the stroked figures is left out here.
        cairo_rectangle(cr, double(p.x), double(p.y), 50, 50);
        cairo_fill(cr);
    }
    st.SetItemsProcessed(st.iterations());
}

void bar_floor(benchmark::State& st) {
    Page page;
    const auto at = random_corners(kSets, 50, 50);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        floor_box(page.pixels.data(), p.x, p.y, 50, 50, 0x5454FC);
        // Makes the compiler treat memory as read and changed after each round. Without it, stores
        // that a later round overwrites could be dropped and the floor would look faster than the
        // work it stands for.
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// --- circles of radius 50 ---------------------------------------------------

void circle_bgi(benchmark::State& st) {
    // A circle of radius 50 is 2 * 50 + 1 = 101 pixels across. The corner plus 50 is its centre,
    // so a corner at x = 200 gives the centre 250 and columns 200 to 300.
    const auto at = random_corners(kSets, 101, 101);
    setcolor(YELLOW);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        circle(int(p.x) + 50, int(p.y) + 50, 50);
    }
    st.SetItemsProcessed(st.iterations());
}

void circle_cairo(benchmark::State& st) {
    Page page;
    const auto at = random_corners(kSets, 101, 101);
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0xFCFC54);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        // Begins a sub-path without a current point. If there were one, cairo_arc would first draw
        // a straight line from it to the start of the arc.
        cairo_new_sub_path(cr);
        // 50.5 is the radius of 50 that leads from the corner to the centre pixel, plus the half
        // pixel that leads to that pixel's middle.
        cairo_arc(cr, p.x + 50.5, p.y + 50.5, 50, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    st.SetItemsProcessed(st.iterations());
}

// The pixels a figure drew on the window's cleared page, as a page of the
// floors' (ink or 0), over the box that holds it.
Page drawn_pixels(int left, int top, int right, int bottom, uint32_t ink) {
    // Only pixels inside the box are read back, one getpixel call each, which is slow but runs
    // outside the clocked loops. Whatever the figure drew outside the box is not seen, so callers
    // must pass a box that holds all of it.
    Page page;
    // Both bounds are inclusive: the box 100 to 200 of the radius 50 circle at 150 covers 101 rows
    // and as many columns.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (getpixel(x, y) != BLACK) page.pixels[size_t(y) * kPageW + x] = ink;
    return page;
}

// Draws one figure with ours and with the floor: the same pixels or the
// benchmark stops.
template <class Ours, class Floor>
void same_or_die(const char* what, int left, int top, int right, int bottom, Ours ours,
                 Floor floor) {
    // The background colour is set first because cleardevice paints with it. It has to be black,
    // as drawn_pixels takes every pixel that is not black for part of the figure. The figure is
    // drawn in the current colour, so that one must not be black.
    setbkcolor(BLACK);
    cleardevice();
    ours();
    // The ink 1 is the value the callers' floor functions write too. The comparison is therefore
    // about which pixels are set, and the colour of the figure on the window plays no part.
    const Page got = drawn_pixels(left, top, right, bottom, 1);
    Page want;
    floor(want.pixels.data());
    // Takes the test figure off the window again, so that nothing of the check is left on the
    // shared page.
    cleardevice();
    // Compares the whole pages, not just the box. A pixel the floor sets outside the box thus
    // counts as a difference, since the page read from the window was not written there.
    if (got.pixels != want.pixels) {
        std::fprintf(stderr, "%s: the floor loop sets other pixels than ours\n", what);
        // Ends the whole program and not only this benchmark, so no ratio is printed against a
        // floor that draws another figure.
        std::abort();
    }
}

void circle_floor(benchmark::State& st) {
    // The check stands before the clocked loop and costs the result nothing, but it runs again
    // each time the library calls the function, which it may do several times to find its number
    // of rounds.
    same_or_die(
        "circle50", 100, 100, 200, 200, [] { circle(150, 150, 50); },
        [](uint32_t* px) { floor_circle_outline(px, 150, 150, 50, 1); });
    Page page;
    const auto at = random_corners(kSets, 101, 101);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        floor_circle_outline(page.pixels.data(), p.x + 50, p.y + 50, 50, 0xFCFC54);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// --- ellipses of radii 60 x 40 and arcs of radius 50 from 30 to 240 degrees -----

void ellipse_bgi(benchmark::State& st) {
    // Radii of 60 and 40 span 2 * 60 + 1 = 121 columns and 2 * 40 + 1 = 81 rows, and the centre
    // lies 60 and 40 pixels in from the corner.
    const auto at = random_corners(kSets, 121, 81);
    setcolor(YELLOW);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        ellipse(int(p.x) + 60, int(p.y) + 40, 0, 360, 60, 40);
    }
    st.SetItemsProcessed(st.iterations());
}

void ellipse_floor(benchmark::State& st) {
    // The box follows from the centre 150 and the radii: columns 150 - 60 = 90 to 210, rows 150 -
    // 40 = 110 to 190.
    same_or_die(
        "ellipse60x40", 90, 110, 210, 190, [] { ellipse(150, 150, 0, 360, 60, 40); },
        [](uint32_t* px) { floor_ellipse_outline(px, 150, 150, 60, 40, 1); });
    Page page;
    const auto at = random_corners(kSets, 121, 81);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        floor_ellipse_outline(page.pixels.data(), p.x + 60, p.y + 40, 60, 40, 0xFCFC54);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

void arc_bgi(benchmark::State& st) {
    const auto at = random_corners(kSets, 101, 101);
    setcolor(YELLOW);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        arc(int(p.x) + 50, int(p.y) + 50, 30, 240, 50);
    }
    st.SetItemsProcessed(st.iterations());
}

// The arc's end offsets, cut toward zero as arc() computes them.
raster::Point64 arc_end(int degrees) {
    // Degrees become radians for the library functions. At 30 degrees the cosine times 50 is about
    // 43.3, which is cut to x = 43.
    const double a = degrees * M_PI / 180;
    // The sine is negated because angles run counterclockwise while screen rows grow downward. At
    // 240 degrees it gives about -43.3, cut to -43 and negated to 43, so that end lies below the
    // centre. Rounding instead of cutting could move an end by a pixel and change which pixels
    // belong to the arc.
    return {int64_t(std::trunc(std::cos(a) * 50)), -int64_t(std::trunc(std::sin(a) * 50))};
}

void arc_floor(benchmark::State& st) {
    // The ends are offsets from the centre, so they hold for every position. They are worked out
    // once here, which keeps the trigonometry out of the floor's time.
    const raster::Point64 s = arc_end(30), e = arc_end(240);
    // The box is that of the full circle although the arc covers only 210 degrees of it, so stray
    // pixels in the open part are caught as well.
    same_or_die(
        "arc50", 100, 100, 200, 200, [] { arc(150, 150, 30, 240, 50); },
        [&](uint32_t* px) { floor_arc_outline(px, 150, 150, 50, 50, s.x, s.y, e.x, e.y, 1); });
    Page page;
    const auto at = random_corners(kSets, 101, 101);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        floor_arc_outline(page.pixels.data(), p.x + 50, p.y + 50, 50, 50, s.x, s.y, e.x, e.y,
                          0xFCFC54);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// --- rectangle outlines of 50 x 50 -----------------------------------------------

void outline_bgi(benchmark::State& st) {
    // The corners of the rectangle are 50 apart and both belong to the outline, so it takes 51
    // pixels each way.
    const auto at = random_corners(kSets, 51, 51);
    setcolor(LIGHTGREEN);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        rectangle(int(p.x), int(p.y), int(p.x) + 50, int(p.y) + 50);
    }
    st.SetItemsProcessed(st.iterations());
}

void outline_cairo(benchmark::State& st) {
    Page page;
    const auto at = random_corners(kSets, 51, 51);
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0x54FC54);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        cairo_rectangle(cr, p.x + 0.5, p.y + 0.5, 50, 50);
        cairo_stroke(cr);
    }
    st.SetItemsProcessed(st.iterations());
}

void outline_floor(benchmark::State& st) {
    // The floor gets the distance to the opposite corner, 50, where rectangle gets the corner
    // itself, 150. The check holds the two forms to the same outline.
    same_or_die(
        "rectangle50", 100, 100, 150, 150, [] { rectangle(100, 100, 150, 150); },
        [](uint32_t* px) { floor_outline(px, 100, 100, 50, 50, 1); });
    Page page;
    const auto at = random_corners(kSets, 51, 51);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kSets - 1)];
        floor_outline(page.pixels.data(), p.x, p.y, 50, 50, 0x54FC54);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// --- random 10-point polygons in 200 x 200 ------------------------------------

void poly_bgi(benchmark::State& st) {
    // The points are flattened to x, y, x, y before the clock runs, since fillpoly reads a plain
    // int array; 10 points become 20 numbers.
    const auto polys = random_polygons(kSets, 10, 200);
    std::vector<std::vector<int>> flat;
    for (const auto& p : polys) {
        std::vector<int> f;
        for (const auto& q : p)
            f.push_back(int(q.x)), f.push_back(int(q.y));
        flat.push_back(std::move(f));
    }
    // Line and fill colour are the same because fillpoly draws the outline as well as the
    // interior. The cairo and floor versions likewise do both in one colour.
    setcolor(GREEN);
    setfillstyle(SOLID_FILL, GREEN);
    size_t i = 0;
    for (auto _ : st) {
        // The reference is not const, so that data() gives the plain int pointer which is passed
        // on to the BGI call.
        auto& f = flat[i++ & (kSets - 1)];
        fillpoly(10, f.data());
    }
    st.SetItemsProcessed(st.iterations());
}

void poly_cairo(benchmark::State& st) {
    Page page;
    const auto polys = random_polygons(kSets, 10, 200);
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0x00A800);
    // The edges of random polygons can cross. Under the even-odd rule an area enclosed twice stays
    // empty, while cairo's default winding rule could fill it and so draw another figure.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    size_t i = 0;
    for (auto _ : st) {
        const auto& p = polys[i++ & (kSets - 1)];
        cairo_move_to(cr, p[0].x + 0.5, p[0].y + 0.5);
        for (size_t k = 1; k < p.size(); ++k)
            cairo_line_to(cr, p[k].x + 0.5, p[k].y + 0.5);
        // Adds the edge from the last point back to the first. Filling would close the shape by
        // itself, but the stroke below would leave that edge out.
        cairo_close_path(cr);
        // Keeps the path for the stroke that follows. A plain cairo_fill would empty it and the
        // stroke would have nothing to draw.
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    }
    st.SetItemsProcessed(st.iterations());
}

void poly_floor(benchmark::State& st) {
    Page page;
    const auto polys = random_polygons(kSets, 10, 200);
    size_t i = 0;
    for (auto _ : st) {
        const auto& p = polys[i++ & (kSets - 1)];
        floor_polygon(page.pixels.data(), p, 0x00A800);
        // The edges go on top of the filled interior. The modulo closes the ring: for k = 9 of 10
        // points the next index is 10 % 10 = 0.
        for (size_t k = 0; k < p.size(); ++k)
            floor_line(page.pixels.data(), {p[k], p[(k + 1) % p.size()]}, 0x00A800);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// --- closed outlines of random 10-point polygons in 200 x 200 -----------------------

std::vector<std::vector<int>> closed_flat_polygons() {
    std::vector<std::vector<int>> flat;
    for (const auto& p : random_polygons(kSets, 10, 200)) {
        std::vector<int> f;
        for (const auto& q : p)
            f.push_back(int(q.x)), f.push_back(int(q.y));
        // Repeats the first point at the end, because drawpoly joins only the points it is given
        // and does not close the figure. Each polygon is then 22 numbers, or 11 points, the count
        // passed to drawpoly.
        f.push_back(f[0]), f.push_back(f[1]);
        flat.push_back(std::move(f));
    }
    return flat;
}

void drawpoly_bgi(benchmark::State& st) {
    auto flat = closed_flat_polygons();
    setcolor(GREEN);
    size_t i = 0;
    for (auto _ : st)
        drawpoly(11, flat[i++ & (kSets - 1)].data());
    st.SetItemsProcessed(st.iterations());
}

void drawpoly_floor_edges(uint32_t* px, const std::vector<raster::Point64>& p, uint32_t v) {
    // Works on the open list of 10 points and closes it by the modulo, so it draws the same 10
    // edges that drawpoly gets from its 11 points.
    for (size_t k = 0; k < p.size(); ++k)
        floor_line(px, {p[k], p[(k + 1) % p.size()]}, v);
}

void drawpoly_floor(benchmark::State& st) {
    // The check below pairs polys[0] with flat[0], which come from two separate calls to
    // random_polygons. It relies on equal arguments giving equal polygons.
    const auto polys = random_polygons(kSets, 10, 200);
    {
        auto flat = closed_flat_polygons();
        // The box starts inside out, with left and top at the page's size and right and bottom at
        // 0, so the first point already sets all four. Points (10, 20) and (190, 60) give left 10,
        // top 20, right 190 and bottom 60.
        int l = kPageW, t = kPageH, r = 0, b = 0;
        for (const auto& q : polys[0])
            l = std::min(l, int(q.x)), t = std::min(t, int(q.y)), r = std::max(r, int(q.x)),
            b = std::max(b, int(q.y));
        same_or_die(
            "drawpoly10", l, t, r, b, [&] { drawpoly(11, flat[0].data()); },
            [&](uint32_t* px) { drawpoly_floor_edges(px, polys[0], 1); });
    }
    Page page;
    size_t i = 0;
    for (auto _ : st) {
        drawpoly_floor_edges(page.pixels.data(), polys[i++ & (kSets - 1)], 0x00A800);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// --- single pixels --------------------------------------------------------------

void pixel_bgi(benchmark::State& st) {
    // Pixels have a longer list of their own, 4096 places. The mask in the loop is this size less
    // one, and the two must be changed together.
    const auto at = random_corners(4096, 1, 1, 3);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & 4095];
        putpixel(int(p.x), int(p.y), LIGHTRED);
    }
    st.SetItemsProcessed(st.iterations());
}

void pixel_cairo(benchmark::State& st) {
    Page page;
    const auto at = random_corners(4096, 1, 1, 3);
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0xFC5454);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & 4095];
        // A filled 1 x 1 rectangle at whole coordinates covers exactly one pixel.
        cairo_rectangle(cr, double(p.x), double(p.y), 1, 1);
        cairo_fill(cr);
    }
    st.SetItemsProcessed(st.iterations());
}

void pixel_floor(benchmark::State& st) {
    Page page;
    const auto at = random_corners(4096, 1, 1, 3);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & 4095];
        // Pages are stored row after row without gaps. On a page 1920 wide, the pixel at x = 5, y
        // = 2 has index 2 * 1920 + 5 = 3845.
        page.pixels[p.y * kPageW + p.x] = 0xFC5454;
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// --- the shown page against a hidden one -------------------------------------------
// "<figure>_shown/tarnwick" draws on the visual page (marked and painted),
// "<figure>_shown/floor" the same calls on a hidden page.

enum class Figure { Pixel, Line, Bar, Circle, Rectangle, Drawpoly, XorImage };

// Runs one figure on either page through the same code. The switch and the preparation of the
// points are timed in both cases, so the two rows differ only in the page drawn on.
void figure_on_page(benchmark::State& st, Figure figure, bool shown) {
    // One size serves all figures: the image is 200 pixels wide and the circle 101, and using the
    // same places for each page keeps the rows comparable.
    const auto at = random_corners(kSets, 201, 201);
    std::vector<unsigned char> image;
    if (figure == Figure::XorImage) {
        // The corners are inclusive, so 0 to 199 is an image of 200 x 200. The buffer must have
        // the size imagesize reports before getimage writes to it.
        image.resize(imagesize(0, 0, 199, 199));
        // Runs before the active page is changed below, so the image is taken from the page that
        // was active on entry, whichever page is measured.
        getimage(0, 0, 199, 199, image.data());
    }
    // a closed 10-point outline in 200 x 200, moved to each place
    const auto outline = closed_flat_polygons().front();
    // The outline's first point serves as its anchor and lands on x, y. With the first point at
    // 120 and x = 300, a point at 20 moves to 20 - 120 + 300 = 200, so parts of the figure can lie
    // left of or above the place.
    const int ox = outline[0], oy = outline[1];
    // Sized here once, so the clocked loop only overwrites numbers and allocates nothing.
    std::vector<int> moved(outline.size());
    // The hidden page is the next of four, wrapping round: visual page 0 gives 1 and visual page 3
    // gives 0, so it is never the visual page.
    setactivepage(shown ? getvisualpage() : (getvisualpage() + 1) % 4);
    setcolor(YELLOW);
    setfillstyle(SOLID_FILL, LIGHTBLUE);
    size_t i = 0;
    for (auto _ : st) {
        const int x = int(at[i & (kSets - 1)].x), y = int(at[i & (kSets - 1)].y);
        ++i;
        switch (figure) {
        case Figure::Pixel:
            putpixel(x, y, LIGHTRED);
            break;
        case Figure::Line:
            line(x, y, x + 50, y + 20);
            break;
        case Figure::Bar:
            bar(x, y, x + 50, y + 50);
            break;
        case Figure::Circle:
            circle(x + 50, y + 50, 50);
            break;
        case Figure::Rectangle:
            rectangle(x, y, x + 50, y + 50);
            break;
        case Figure::Drawpoly:
            for (size_t k = 0; k < moved.size(); k += 2)
                moved[k] = outline[k] - ox + x, moved[k + 1] = outline[k + 1] - oy + y;
            drawpoly(int(moved.size() / 2), moved.data());
            break;
        case Figure::XorImage:
            // XOR combines the image with what is on the page, so each call has to read the page
            // as well as write it, unlike the plain figures above.
            putimage(x, y, image.data(), XOR_PUT);
            break;
        }
    }
    // The window is shared by the benchmarks that follow, and they draw on the active page without
    // choosing one. Left on the hidden page, they would measure drawing that is not shown.
    setactivepage(getvisualpage());
    st.SetItemsProcessed(st.iterations());
}

// --- whole page -------------------------------------------------------------------

void page_bytes(benchmark::State& st) {
    st.SetItemsProcessed(st.iterations());
    // An item is a whole page, and bytes are counted at 4 per pixel: 1920 * 1080 * 4 = 8,294,400
    // for each round.
    st.SetBytesProcessed(st.iterations() * int64_t{kPageW} * kPageH * 4);
}

void clear_bgi(benchmark::State& st) {
    // cleardevice fills with the background colour, so this decides what the loop writes. The
    // colour is left set for later benchmarks, and those that need another set their own.
    setbkcolor(BLUE);
    for (auto _ : st)
        cleardevice();
    page_bytes(st);
}

void fullbar_bgi(benchmark::State& st) {
    setfillstyle(SOLID_FILL, CYAN);
    for (auto _ : st)
        bar(0, 0, kPageW, kPageH);
    page_bytes(st);
}

void page_cairo(benchmark::State& st) {
    Page page;
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0x0000A8);
    for (auto _ : st) {
        cairo_rectangle(cr, 0, 0, kPageW, kPageH);
        cairo_fill(cr);
    }
    page_bytes(st);
}

void page_memset(benchmark::State& st) {
    Page page;
    for (auto _ : st) {
        // memset repeats one byte, so every pixel becomes 0x20202020. The length is in bytes,
        // hence the pixel count times 4.
        std::memset(page.pixels.data(), 0x20, page.pixels.size() * 4);
        benchmark::ClobberMemory();
    }
    page_bytes(st);
}

void page_stosd(benchmark::State& st) {
    Page page;
    for (auto _ : st) {
        // Takes the count in 32-bit pixels, not bytes, and can therefore store a real colour whose
        // four bytes differ.
        fill_stosd(page.pixels.data(), page.pixels.size(), 0x0000A8);
        benchmark::ClobberMemory();
    }
    page_bytes(st);
}

// cleardevice and a full-page bar on the hidden page of a w x h window (the
// fill alone, no paint) against memset and `rep stosd` of as many bytes.
void hidden_fill_bgi(benchmark::State& st, int w, int h, bool clear) {
    // Remembers the shared window, because the window opened next becomes the one that the BGI
    // calls below act on.
    const int previous = getcurrentwindow();
    const int window = initwindow(w, h, "", 0, 0, true);
    // Drawing goes to page 1 while the page on display is left alone, so the fills are timed
    // without being shown.
    setactivepage(1);
    setbkcolor(BLUE);
    setfillstyle(SOLID_FILL, CYAN);
    // The page's memory is touched once before the clock runs, as the
    // floors' buffers are when they are made.
    cleardevice();
    for (auto _ : st) {
        if (clear)
            cleardevice();
        else
            bar(0, 0, w, h);
    }
    closegraph(window);
    // The other benchmarks expect the shared window to be current. Without this line they would go
    // on drawing after their window had been closed.
    setcurrentwindow(previous);
    // Items are pixels here, which makes the rows of windows of different sizes comparable.
    st.SetItemsProcessed(st.iterations() * int64_t{w} * h);
}

void hidden_fill_memset(benchmark::State& st, int w, int h) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (auto _ : st) {
        std::memset(px.data(), 0x20, px.size() * 4);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * int64_t{w} * h);
}

void hidden_fill_stosd(benchmark::State& st, int w, int h) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (auto _ : st) {
        fill_stosd(px.data(), px.size(), 0x0000A8);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * int64_t{w} * h);
}

// --- flood fill of the whole page (items are pixels) ---------------------------------

void flood_bgi(benchmark::State& st) {
    setbkcolor(BLACK);
    // The page must hold no white, since white is the border colour of the fill. On an all black
    // page the fill from the centre reaches every pixel.
    cleardevice();
    int colour = 0;
    for (auto _ : st) {
        // The colour runs from 1 to 14 and then starts over: a count of 13 gives 14 and a count of
        // 14 gives 1. White, 15, is left out because a page filled with the border colour would
        // stop the next fill at its starting point.
        setfillstyle(SOLID_FILL, 1 + (colour++ % 14)); // each round changes every pixel
        floodfill(kPageW / 2, kPageH / 2, WHITE);
    }
    st.SetItemsProcessed(st.iterations() * int64_t{kPageW} * kPageH);
}

void flood_floor(benchmark::State& st) {
    Page page;
    uint32_t v = 1;
    for (auto _ : st) {
        // The new value differs from the one of the round before, so the floor too has every pixel
        // to change in each round.
        floor_flood_scan(page.pixels.data(), page.pixels.size(), 0xFFFFFF, v++);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * int64_t{kPageW} * kPageH);
}

void line_norefresh(benchmark::State& st) {
    // Refreshing is a setting that outlasts the function. It is switched back on after the run, or
    // the rows measured later would lose their painting.
    setrefreshingbgi(false);
    line_bgi(st, 50);
    setrefreshingbgi(true);
}

void bar_norefresh(benchmark::State& st) {
    setrefreshingbgi(false);
    bar_bgi(st);
    setrefreshingbgi(true);
}

void pixel_norefresh(benchmark::State& st) {
    setrefreshingbgi(false);
    pixel_bgi(st);
    setrefreshingbgi(true);
}

BENCHMARK(pixel_norefresh)->Name("putpixel-norefresh/tarnwick")->UseRealTime();
BENCHMARK(line_norefresh)->Name("line50-norefresh/tarnwick")->UseRealTime();
BENCHMARK(bar_norefresh)->Name("bar50-norefresh/tarnwick")->UseRealTime();
// The first 50 only labels the case and the second is the length handed to the function. Name
// replaces the label made from both, leaving the figure before the slash and the contender after
// it.
BENCHMARK_CAPTURE(line_bgi, 50, 50)->Name("line50/tarnwick")->UseRealTime();
BENCHMARK_CAPTURE(line_cairo, 50, 50)->Name("line50/cairo")->UseRealTime();
BENCHMARK_CAPTURE(line_floor, 50, 50)->Name("line50/floor")->UseRealTime();
BENCHMARK_CAPTURE(line_bgi, 600, 600)->Name("line600/tarnwick")->UseRealTime();
BENCHMARK_CAPTURE(line_cairo, 600, 600)->Name("line600/cairo")->UseRealTime();
BENCHMARK_CAPTURE(line_floor, 600, 600)->Name("line600/floor")->UseRealTime();
BENCHMARK(bar_bgi)->Name("bar50/tarnwick")->UseRealTime();
BENCHMARK(bar_cairo)->Name("bar50/cairo")->UseRealTime();
BENCHMARK(bar_floor)->Name("bar50/floor")->UseRealTime();
BENCHMARK(circle_bgi)->Name("circle50/tarnwick")->UseRealTime();
BENCHMARK(circle_cairo)->Name("circle50/cairo")->UseRealTime();
BENCHMARK(circle_floor)->Name("circle50/floor")->UseRealTime();
BENCHMARK(ellipse_bgi)->Name("ellipse60x40/tarnwick")->UseRealTime();
BENCHMARK(ellipse_floor)->Name("ellipse60x40/floor")->UseRealTime();
BENCHMARK(arc_bgi)->Name("arc50_30_240/tarnwick")->UseRealTime();
BENCHMARK(arc_floor)->Name("arc50_30_240/floor")->UseRealTime();
BENCHMARK(drawpoly_bgi)->Name("drawpoly10/tarnwick")->UseRealTime();
BENCHMARK(drawpoly_floor)->Name("drawpoly10/floor")->UseRealTime();
BENCHMARK(outline_bgi)->Name("rectangle50/tarnwick")->UseRealTime();
BENCHMARK(outline_cairo)->Name("rectangle50/cairo")->UseRealTime();
BENCHMARK(outline_floor)->Name("rectangle50/floor")->UseRealTime();
BENCHMARK(poly_bgi)->Name("fillpoly10/tarnwick")->UseRealTime();
BENCHMARK(poly_cairo)->Name("fillpoly10/cairo")->UseRealTime();
BENCHMARK(poly_floor)->Name("fillpoly10/floor")->UseRealTime();
BENCHMARK(pixel_bgi)->Name("putpixel/tarnwick")->UseRealTime();
BENCHMARK(pixel_cairo)->Name("putpixel/cairo")->UseRealTime();
BENCHMARK(pixel_floor)->Name("putpixel/floor")->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, putpixel_shown, Figure::Pixel, true)
    ->Name("putpixel_shown/tarnwick")
    ->UseRealTime();
// The run on the hidden page is registered as the floor of the shown figure, so the table sets the
// two against each other like any other pair.
BENCHMARK_CAPTURE(figure_on_page, putpixel_hidden, Figure::Pixel, false)
    ->Name("putpixel_shown/floor")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, line50_shown, Figure::Line, true)
    ->Name("line50_shown/tarnwick")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, line50_hidden, Figure::Line, false)
    ->Name("line50_shown/floor")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, bar50_shown, Figure::Bar, true)
    ->Name("bar50_shown/tarnwick")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, bar50_hidden, Figure::Bar, false)
    ->Name("bar50_shown/floor")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, circle50_shown, Figure::Circle, true)
    ->Name("circle50_shown/tarnwick")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, circle50_hidden, Figure::Circle, false)
    ->Name("circle50_shown/floor")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, rectangle50_shown, Figure::Rectangle, true)
    ->Name("rectangle50_shown/tarnwick")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, rectangle50_hidden, Figure::Rectangle, false)
    ->Name("rectangle50_shown/floor")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, drawpoly10_shown, Figure::Drawpoly, true)
    ->Name("drawpoly10_shown/tarnwick")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, drawpoly10_hidden, Figure::Drawpoly, false)
    ->Name("drawpoly10_shown/floor")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, putimage_xor200_shown, Figure::XorImage, true)
    ->Name("putimage_xor200_shown/tarnwick")
    ->UseRealTime();
BENCHMARK_CAPTURE(figure_on_page, putimage_xor200_hidden, Figure::XorImage, false)
    ->Name("putimage_xor200_shown/floor")
    ->UseRealTime();
BENCHMARK(clear_bgi)->Name("cleardevice/tarnwick")->UseRealTime();
BENCHMARK(page_cairo)->Name("cleardevice/cairo")->UseRealTime();
BENCHMARK(page_memset)->Name("cleardevice/memset")->UseRealTime();
BENCHMARK(page_stosd)->Name("cleardevice/stosd")->UseRealTime();
BENCHMARK(fullbar_bgi)->Name("fullbar/tarnwick")->UseRealTime();
// The same function as for cleardevice, registered under a second name. Both figures fill the
// whole page, and each needs references under its own name.
BENCHMARK(page_cairo)->Name("fullbar/cairo")->UseRealTime();
BENCHMARK(page_memset)->Name("fullbar/memset")->UseRealTime();
BENCHMARK(page_stosd)->Name("fullbar/stosd")->UseRealTime();
// The # operator turns the sizes into text, so HIDDEN_FILL(640, 480) registers
// "cleardevice_hidden640x480/tarnwick" and its companions. The goals in main spell these names
// out, so a new size needs its entries there too. The last statement has no semicolon, as the use
// supplies it.
#define HIDDEN_FILL(W, H)                                                                          \
    BENCHMARK_CAPTURE(hidden_fill_bgi, clear, W, H, true)                                          \
        ->Name("cleardevice_hidden" #W "x" #H "/tarnwick")                                         \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(hidden_fill_bgi, bar, W, H, false)                                           \
        ->Name("fullbar_hidden" #W "x" #H "/tarnwick")                                             \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(hidden_fill_memset, clear, W, H)                                             \
        ->Name("cleardevice_hidden" #W "x" #H "/memset")                                           \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(hidden_fill_stosd, clear, W, H)                                              \
        ->Name("cleardevice_hidden" #W "x" #H "/stosd")                                            \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(hidden_fill_memset, bar, W, H)                                               \
        ->Name("fullbar_hidden" #W "x" #H "/memset")                                               \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(hidden_fill_stosd, bar, W, H)                                                \
        ->Name("fullbar_hidden" #W "x" #H "/stosd")                                                \
        ->UseRealTime()
HIDDEN_FILL(640, 480);
HIDDEN_FILL(1920, 1080);
HIDDEN_FILL(3840, 2160);
BENCHMARK(flood_bgi)->Name("flood/tarnwick")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(flood_floor)->Name("flood/floor")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tw::bench

// The goals are given as speed ratios, so a limit of 1.3 times the floor's time appears as 1 /
// 1.3, about 0.77, and twice the time as 0.5. A figure's name there is the part before the slash
// in the registrations above.
int main(int argc, char** argv) {
    using tw::bench::Goal;
    // Has to come before initwindow, so that the window is opened on the headless screen.
    twtest_use_headless();
    // --dos-display: the same calls on the DOS display (pages of colour
    // numbers shown through the palette, Turbo C's line rules).
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--dos-display") == 0) {
            // Chosen before the shared window is opened below, so that the window is made for this
            // display.
            set_dos_display(true);
            // Removes the option by moving the last argument into its place, so that it is not
            // passed on with the others. From four arguments "prog --dos-display a b" three
            // remain, "prog b a". If the option is last it is replaced by itself and only the
            // count drops.
            argv[i] = argv[--argc];
            break;
        }
    // This window stays current for all benchmarks that do not open their own. A negative number
    // means that none was opened, and the program then ends with 1 before measuring anything.
    if (initwindow(tw::bench::kPageW, tw::bench::kPageH, "draw bench") < 0) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    // Whole calls: at least twice cairo and no slower than twice the floor;
    // circles, ellipses, arcs, rectangle and polygon outlines within 1.3
    // times the floors that store their pixels, figures
    // on the shown page within 1.3 times the same on a hidden one, putpixel
    // within 8 times a store and 20 M/s; page fills at 70% of memset; flood
    // fill 200 Mpixel/s.
    return tw::bench::run_with_ratio_table(argc, argv,
                                           {{"line50", {2, 0.5, 280, 0}},
                                            {"line600", {2, 0.5, 0, 0}},
                                            {"bar50", {2, 0.5, 370, 0}},
                                            {"circle50", {2, 1 / 1.3, 0, 0}},
                                            {"rectangle50", {0, 1 / 1.3, 0, 0}},
                                            {"ellipse60x40", {0, 1 / 1.3, 0, 0}},
                                            {"arc50_30_240", {0, 1 / 1.3, 0, 0}},
                                            {"drawpoly10", {0, 1 / 1.3, 0, 0}},
                                            {"fillpoly10", {2, 0.5, 0, 0}},
                                            {"putpixel", {2, 1 / 8.0, 0, 20e6}},
                                            {"cleardevice", {0, 0.7, 0, 0}},
                                            {"putpixel_shown", {0, 1 / 1.3, 0, 0}},
                                            {"line50_shown", {0, 1 / 1.3, 0, 0}},
                                            {"bar50_shown", {0, 1 / 1.3, 0, 0}},
                                            {"circle50_shown", {0, 1 / 1.3, 0, 0}},
                                            {"rectangle50_shown", {0, 1 / 1.3, 0, 0}},
                                            {"drawpoly10_shown", {0, 1 / 1.3, 0, 0}},
                                            {"putimage_xor200_shown", {0, 1 / 1.3, 0, 0}},
                                            {"fullbar", {0, 0.7, 0, 0}},
                                            {"cleardevice_hidden640x480", {0, 0.9, 0, 0}},
                                            {"cleardevice_hidden1920x1080", {0, 0.9, 0, 0}},
                                            {"cleardevice_hidden3840x2160", {0, 0.9, 0, 0}},
                                            {"fullbar_hidden640x480", {0, 0.9, 0, 0}},
                                            {"fullbar_hidden1920x1080", {0, 0.9, 0, 0}},
                                            {"fullbar_hidden3840x2160", {0, 0.9, 0, 0}},
                                            {"flood", {0, 0.5, 0, 200e6}}});
}
