// The vectorised pixel loops against their generic C forms, pixel for pixel.
#include "canvas.h"

#include "raster/vector_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

using tw::test::Canvas;
using namespace tw::raster;

// Draws `op` on a noisy canvas with the fast loops and with the generic ones.
void expect_same(const char* what, int w, int h, const std::function<void(Canvas&)>& op) {
    Canvas fast(w, h), generic(w, h);
    fast.noise(7);
    generic.noise(7);
    op(fast);
    force_generic_paths(true);
    EXPECT_EQ(vector_level(), VectorLevel::Generic);
    op(generic);
    force_generic_paths(false);
    EXPECT_EQ(fast.px, generic.px) << what << " on " << w << " x " << h;
}

TEST(VectorPaths, SpansOfEveryLengthAndAlignmentMatchTheGenericLoops) {
    // Lengths around the vector widths and the long-span threshold, at every
    // start within a cache line.
    const int lengths[] = {0,  1,  3,  4,  5,  7,  8,   9,    15,   16,
                           17, 31, 33, 63, 64, 65, 200, 2047, 2048, 2100};
    for (int n : lengths)
        for (int x0 = 0; x0 < 16; ++x0) {
            const int w = x0 + n + 3;
            expect_same("solid fill", w, 2, [&](Canvas& c) {
                fill_rect(c.surf, c.clip, x0, 0, x0 + n, 2, tw::test::ink(0x123456));
            });
            expect_same("xor fill", w, 2, [&](Canvas& c) {
                fill_rect(c.surf, c.clip, x0, 0, x0 + n, 2, tw::test::xor_ink(0xF0F0F0));
            });
        }
}

TEST(VectorPaths, FloodFillsMatchTheGenericScan) {
    // A grid of walls with gaps: long open runs and runs cut within a word.
    for (int w : {63, 64, 130, 301}) {
        expect_same("flood", w, 40, [&](Canvas& c) {
            for (uint32_t& v : c.px)
                v &= 0x0F0F0F;
            for (int y = 0; y < c.h; y += 7)
                for (int x = 0; x < c.w; ++x)
                    if ((x * 13 + y) % 29) c.at(x, y) = 0xFF;
            for (int x = 5; x < c.w; x += 37)
                for (int y = 0; y < c.h; ++y)
                    c.at(x, y) = 0xFF;
            flood_fill(c.surf, c.clip, 1, 1, 0xFF, tw::test::ink(0xABCDEF));
        });
    }
}

TEST(VectorPaths, LevelsAreNamedAsTheEnvironmentNamesThem) {
    EXPECT_EQ(vector_level_named("generic"), VectorLevel::Generic);
    EXPECT_EQ(vector_level_named("sse2"), VectorLevel::Sse2);
    EXPECT_EQ(vector_level_named("avx2"), VectorLevel::Avx2);
    for (const char* other : {"", "SSE2", "avx", "avx512", "generic "})
        EXPECT_FALSE(vector_level_named(other)) << other;
    EXPECT_FALSE(vector_level_named(nullptr));
}

// The suite runs the drawing tests once per level the processor has
// (TW_VECTOR_LEVEL): each run is at its level, and forcing the generic
// loops returns to it.
TEST(VectorPaths, TheEnvironmentCapsTheLevel) {
    VectorLevel best = VectorLevel::Generic;
#if defined(__x86_64__) || defined(__i386__)
    best = __builtin_cpu_supports("avx2")   ? VectorLevel::Avx2
           : __builtin_cpu_supports("sse2") ? VectorLevel::Sse2
                                            : VectorLevel::Generic;
#endif
    const char* generic = std::getenv("TW_GENERIC_PATHS");
    const std::optional<VectorLevel> cap = generic && std::string(generic) == "1"
                                               ? VectorLevel::Generic
                                               : vector_level_named(std::getenv("TW_VECTOR_LEVEL"));
    const VectorLevel level = cap ? std::min(best, *cap) : best;
    EXPECT_EQ(vector_level(), level);
    force_generic_paths(true);
    EXPECT_EQ(vector_level(), VectorLevel::Generic);
    force_generic_paths(false);
    EXPECT_EQ(vector_level(), level);
}

} // namespace
