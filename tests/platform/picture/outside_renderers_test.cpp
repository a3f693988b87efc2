// Metafiles drawn by us and by outside renderers (libwmf's wmf2gd for the
// WMF; emf2svg-conv, then rsvg-convert, for the EMF), made by
// reference/make_references.sh. The renderers differ in anti-aliasing and in
// how they round edges and pen widths, so the pictures agree within a
// tolerance: at most 6% of the pixels differ by more than 64 in some
// channel, and the mean channel difference is at most 10.
#include "picture_files.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class OutsideRenderers : public ::testing::TestWithParam<const char*> {};

TEST_P(OutsideRenderers, AgreeWithinTolerance) {
    const std::string dir =
        std::string(std::getenv("TW_TEST_SOURCE_DIR")) + "/tests/platform/picture/reference/";
    const std::string name = GetParam();
    Picture ref;
    ASSERT_TRUE(read_png(dir + "scene_" + name + ".png", ref));
    IPicture* pic = Load(ReadBytes(dir + "scene." + name));
    ASSERT_NE(pic, nullptr);
    Page page(ref.width, ref.height);
    page.clear(RGB(255, 255, 255));
    RenderWhole(pic, page.dc, 0, 0, ref.width, ref.height);
    pic->Release();
    int far = 0;
    double total = 0;
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x) {
            const uint32_t r = ref.pixels[static_cast<size_t>(y) * ref.width + x];
            const COLORREF c = page.at(x, y);
            const int d[3] = {std::abs(int(GetRValue(c)) - int((r >> 16) & 0xFF)),
                              std::abs(int(GetGValue(c)) - int((r >> 8) & 0xFF)),
                              std::abs(int(GetBValue(c)) - int(r & 0xFF))};
            far += std::max({d[0], d[1], d[2]}) > 64;
            total += d[0] + d[1] + d[2];
        }
    const int n = ref.width * ref.height;
    EXPECT_LE(far, n * 6 / 100) << name;
    EXPECT_LE(total / (3.0 * n), 10.0) << name;
    if (HasFailure()) {
        Picture ours{ref.width, ref.height, {}};
        for (int y = 0; y < ref.height; ++y)
            for (int x = 0; x < ref.width; ++x)
                ours.pixels.push_back(page.bits()[y * ref.width + x]);
        write_png(::testing::TempDir() + "ours_" + name + ".png", ours);
    }
}

INSTANTIATE_TEST_SUITE_P(Picture, OutsideRenderers, ::testing::Values("wmf", "emf"));

} // namespace
