// Carlson's symmetric forms by duplication (B. C. Carlson, Numerical
// computation of real or complex elliptic integrals, 1995):
//   E(phi, k) = s R_F(c^2, 1 - k^2 s^2, 1) - k^2 s^3 R_D(c^2, 1 - k^2 s^2, 1) / 3
// with s = sin phi, c = cos phi.
#include "raster/elliptic.h"

#include <algorithm>
#include <cmath>

namespace tw::raster {

namespace {

// Small enough that the series below reach double precision.
constexpr double kTolerance = 1e-3;

// Each pass leaves the integral's value unchanged while drawing the arguments together, until a
// short series around their mean suffices. At most one argument may be zero. The pass limit also
// ends the loop for NaN, which fails the tolerance test every time.
double carlson_rf(double x, double y, double z) {
    double mean, dx, dy, dz;
    for (int i = 0; i < 100; i++) {
        mean = (x + y + z) / 3;
        dx = (mean - x) / mean;
        dy = (mean - y) / mean;
        dz = (mean - z) / mean;
        if (std::max({std::abs(dx), std::abs(dy), std::abs(dz)}) < kTolerance) break;
        const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
        const double lambda = sx * (sy + sz) + sy * sz;
        x = (x + lambda) / 4;
        y = (y + lambda) / 4;
        z = (z + lambda) / 4;
    }
    // The deviations sum to zero, so their pairwise products reduce to dx * dy - dz * dz.
    const double e2 = dx * dy - dz * dz, e3 = dx * dy * dz;
    return (1 + (e2 / 24 - 0.1 - 3 * e3 / 44) * e2 + e3 / 14) / std::sqrt(mean);
}

// Unlike carlson_rf, each pass splits off a term, gathered in sum, and leaves a quarter of the new
// integral, tracked by factor. z must be positive, as its root is a divisor.
double carlson_rd(double x, double y, double z) {
    double sum = 0, factor = 1;
    double mean, dx, dy, dz;
    for (int i = 0; i < 100; i++) {
        mean = (x + y + 3 * z) / 5;
        dx = (mean - x) / mean;
        dy = (mean - y) / mean;
        dz = (mean - z) / mean;
        if (std::max({std::abs(dx), std::abs(dy), std::abs(dz)}) < kTolerance) break;
        const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
        const double lambda = sx * (sy + sz) + sy * sz;
        sum += factor / (sz * (z + lambda));
        factor /= 4;
        x = (x + lambda) / 4;
        y = (y + lambda) / 4;
        z = (z + lambda) / 4;
    }
    const double ea = dx * dy, eb = dz * dz, ec = ea - eb, ed = ea - 6 * eb, ee = ed + 2 * ec;
    const double series = 1 + ed * (-3.0 / 14 + 9.0 / 88 * ed - 9.0 / 52 * dz * ee) +
                          dz * (ee / 6 + dz * (-9.0 / 22 * ec + 3.0 / 26 * dz * ea));
    return 3 * sum + factor * series / (mean * std::sqrt(mean));
}

} // namespace

// Only the sine and squared cosine of phi enter, so phi must lie within a quarter turn of 0: 3 pi
// / 4 would give the value for pi / 4.
double ellint_2(double k, double phi) {
    const double s = std::sin(phi), c = std::cos(phi);
    const double k2 = k * k, y = 1 - k2 * s * s;
    if (s == 0) return 0;
    if (k2 >= 1) return s;
    return s * carlson_rf(c * c, y, 1) - k2 * s * s * s * carlson_rd(c * c, y, 1) / 3;
}

// The case phi = pi / 2 with sine 1 and cosine 0 put in exactly; k = 0 gives pi / 2, a quarter of
// the unit circle.
double comp_ellint_2(double k) {
    const double k2 = k * k;
    if (k2 >= 1) return 1;
    return carlson_rf(0, 1 - k2, 1) - k2 * carlson_rd(0, 1 - k2, 1) / 3;
}

} // namespace tw::raster
