// Pixel loops come in a generic C form and, on x86, SSE2 and AVX2 forms
// chosen by what the processor offers. TW_VECTOR_LEVEL=generic, sse2 or avx2
// in the environment caps the level from the start (TW_GENERIC_PATHS=1 is
// generic), and the generic forms can be forced while running (the test
// controls do), so that tests check every form against the others pixel
// for pixel.
#pragma once

#include <optional>

namespace tw::raster {

// In rising order: a level uses only the instructions of those below it and
// its own.
enum class VectorLevel { Generic, Sse2, Avx2 };

// What the loops use now: the processor's best under the environment's cap,
// or Generic when forced.
VectorLevel vector_level();
// Forces the generic loops (true) or goes back to the level above.
void force_generic_paths(bool on);

// The level named `name` ("generic", "sse2", "avx2"), none for other names.
std::optional<VectorLevel> vector_level_named(const char* name);

} // namespace tw::raster
