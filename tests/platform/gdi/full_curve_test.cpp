// A closed Arc (equal end points) with a solid pen is drawn as an ellipse
// outline: it must give the pixels of the rasterizer's arc, pixel for pixel,
// for every pen width, mix, clip and origin.
#include "page.h"

#include "gdi/objects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace raster = tw::raster;

// Draws each box twice, once with Arc on a context and once by calling the rasterizer on the bits
// of a second page, then compares the two pixel buffers. The test body runs once for each mix and
// loops over every box and pen. Clip and origin reach the context as state but reach the
// rasterizer worked into its arguments, so both routes have to agree on them.
struct Case {
    const char* name;
    RECT box;     // logical, as passed to Arc
    RECT clip;    // device clip region, empty for none
    POINT origin; // viewport origin
};

const Case kCases[] = {
    {"odd circle", {10, 10, 31, 31}, {}, {0, 0}},
    {"even ellipse", {5, 12, 45, 26}, {}, {0, 0}},
    {"corners swapped", {45, 26, 5, 12}, {}, {0, 0}},
    {"flat", {8, 20, 40, 20}, {}, {0, 0}},
    {"thin column", {20, 3, 20, 40}, {}, {0, 0}},
    {"one pixel", {25, 25, 25, 25}, {}, {0, 0}},
    {"over the edges", {-20, -15, 60, 70}, {}, {0, 0}},
    {"clipped", {4, 4, 44, 40}, {10, 8, 30, 33}, {0, 0}},
    {"moved origin", {-10, -6, 20, 18}, {}, {14, 11}},
    {"far away", {-2000000000, -2000000000, 2000000000, 2000000000}, {}, {0, 0}},
};

struct PenCase {
    int style;
    int width;
};
const PenCase kPens[] = {{PS_SOLID, 1}, {PS_SOLID, 2}, {PS_SOLID, 3}, {PS_SOLID, 6}, {PS_DOT, 1}};

class FullCurve : public ::testing::TestWithParam<int> {};

TEST_P(FullCurve, ClosedArcMatchesTheRasterArc) {
    const int mix = GetParam();
    for (const Case& c : kCases) {
        for (const PenCase& pc : kPens) {
            SCOPED_TRACE(::testing::Message() << c.name << ", pen style " << pc.style << " width "
                                              << pc.width << ", rop2 " << mix);
            // The page size is written out again in the comparison below, so change both together.
            Page ours(48, 44), reference(48, 44);
            ours.clear(RGB(0, 0, 80));
            reference.clear(RGB(0, 0, 80));
            HPEN pen = CreatePen(pc.style, pc.width, RGB(255, 200, 0));
            HGDIOBJ old_pen = SelectObject(ours.dc, pen);
            SetROP2(ours.dc, mix);
            SetViewportOrgEx(ours.dc, c.origin.x, c.origin.y, nullptr);
            raster::IRect clip{0, 0, reference.width, reference.height};
            // An entry without a clip has left and right both 0, so the whole page stays open.
            const bool clipped = c.clip.right > c.clip.left;
            if (clipped) {
                HRGN r = CreateRectRgn(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
                SelectClipRgn(ours.dc, r);
                // SelectClipRgn keeps a copy, so the region can go at once.
                DeleteObject(r);
                clip = {c.clip.left, c.clip.top, c.clip.right, c.clip.bottom};
            }
            // Start and end are one point on the right edge at mid height, which asks for the
            // whole ellipse. The odd circle gives y = (10 + 31) / 2 = 20.
            const int y = (c.box.top + c.box.bottom) / 2;
            ASSERT_TRUE(Arc(ours.dc, c.box.left, c.box.top, c.box.right, c.box.bottom, c.box.right,
                            y, c.box.right, y));

            // The same curve straight through the rasterizer's arc.
            auto* obj = tw::handle_get<tw::gdi::PenObj>(pen, tw::ObjKind::Pen);
            ASSERT_NE(obj, nullptr);
            const raster::Surface s{reference.bits(), reference.width, reference.height,
                                    reference.width};
            // Sums with the origin are made in 64 bits. For the moved origin, left and top become
            // -10 + 14 = 4 and -6 + 11 = 5.
            const int64_t ox = c.origin.x, oy = c.origin.y;
            const raster::Box box{
                std::min(c.box.left, c.box.right) + ox, std::min(c.box.top, c.box.bottom) + oy,
                std::max(c.box.left, c.box.right) + ox, std::max(c.box.top, c.box.bottom) + oy};
            const raster::Point64 ray{c.box.right + ox, y + oy};
            // A mix other than R2_XORPEN is drawn as a copy here, so a new value in the
            // instantiation below needs its own mapping first.
            raster::arc(
                s, clip, box, ray, ray, obj->raster,
                raster::Paint::solid(tw::gdi::pixel_from_colorref(RGB(255, 200, 0)),
                                     mix == R2_XORPEN ? raster::Mix::Xor : raster::Mix::Copy));

            SelectObject(ours.dc, old_pen);
            DeleteObject(pen);
            const std::vector<uint32_t> a(ours.bits(), ours.bits() + 48 * 44);
            const std::vector<uint32_t> b(reference.bits(), reference.bits() + 48 * 44);
            EXPECT_EQ(a, b) << ours.picture(RGB(255, 200, 0));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mixes, FullCurve, ::testing::Values(R2_COPYPEN, R2_XORPEN));

} // namespace
