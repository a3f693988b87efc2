// Pixel loops come in a generic C form and, on x86, SSE2 and AVX2 forms
// chosen by what the processor offers. The generic forms can be forced (the
// test controls do, and TW_GENERIC_PATHS=1 in the environment does from the
// start) so that tests check the fast forms against them pixel for pixel.
#pragma once

namespace tw::raster {

enum class VectorLevel { Generic, Sse2, Avx2 };

// What the loops use now: Generic when forced or on other processors.
VectorLevel vector_level();
// Forces the generic loops (true) or goes back to the processor's best.
void force_generic_paths(bool on);

} // namespace tw::raster
