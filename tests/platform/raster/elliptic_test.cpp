#include "raster/elliptic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

// Reference values of E(k) and E(phi, k) (computed to 20 digits elsewhere).
TEST(Elliptic, KnownValues) {
    EXPECT_DOUBLE_EQ(tw::raster::comp_ellint_2(0), pi / 2);
    EXPECT_DOUBLE_EQ(tw::raster::comp_ellint_2(1), 1);
    EXPECT_NEAR(tw::raster::comp_ellint_2(0.5), 1.4674622093394272, 1e-15);
    EXPECT_NEAR(tw::raster::comp_ellint_2(0.99), 1.0284758090288040, 1e-14);
    EXPECT_NEAR(tw::raster::comp_ellint_2(0.9375), 1.1215931702323738, 1e-15);
    EXPECT_NEAR(tw::raster::ellint_2(0.5, pi / 4), 0.76719598571112268, 1e-15);
    EXPECT_NEAR(tw::raster::ellint_2(0.9, 1.0), 0.87626221999154854, 1e-15);
    EXPECT_NEAR(tw::raster::ellint_2(0.999999, pi / 2), 1.0000074474777245, 1e-14);
    EXPECT_NEAR(tw::raster::ellint_2(0.3, 0.2), 0.19988089269290425, 1e-16);
    EXPECT_DOUBLE_EQ(tw::raster::ellint_2(0.7, 0), 0);
    EXPECT_DOUBLE_EQ(tw::raster::ellint_2(1, pi / 6), 0.5);
    EXPECT_DOUBLE_EQ(tw::raster::ellint_2(0, 1.25), 1.25);
}

// The arc length to pi / 2 is the quarter, and it grows with phi, for the
// eccentricities of flat ellipses too (k near 1).
TEST(Elliptic, QuarterAndGrowth) {
    for (double k : {0.1, 0.6, 0.9, 0.999999, 1 - 1e-15}) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(tw::raster::ellint_2(k, pi / 2), tw::raster::comp_ellint_2(k), 1e-13);
        double last = 0;
        for (int i = 1; i <= 64; i++) {
            const double e = tw::raster::ellint_2(k, pi / 2 * i / 64);
            EXPECT_GT(e, last);
            last = e;
        }
    }
}

#if defined(__GLIBCXX__)
// Where the standard library has them, the two agree to its precision (its
// E(0.9375) is 2e-14 short, the values above are met to 1e-15).
TEST(Elliptic, AgreesWithTheStandardLibrary) {
    for (double k = 0; k < 1; k += 0.0625)
        for (double phi = 0; phi <= pi / 2; phi += pi / 40) {
            EXPECT_NEAR(tw::raster::ellint_2(k, phi), std::ellint_2(k, phi), 1e-12)
                << k << " " << phi;
            EXPECT_NEAR(tw::raster::comp_ellint_2(k), std::comp_ellint_2(k), 1e-12) << k;
        }
}
#endif

} // namespace
