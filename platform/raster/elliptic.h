// Elliptic integrals of the second kind, for arc lengths along ellipses
// (the C++17 special functions are missing from some standard libraries).
#pragma once

namespace tw::raster {

// E(phi, k): the integral of sqrt(1 - k^2 sin^2 t) for t from 0 to phi;
// 0 <= k <= 1, |phi| <= pi / 2.
double ellint_2(double k, double phi);

// E(k) = E(pi / 2, k).
double comp_ellint_2(double k);

} // namespace tw::raster
