/*
 * Picks the level for the pixel loops as the lower of what the processor offers and what the
 * environment allows. That choice is made once, on the first call of vector_level, so later
 * changes to the environment have no effect. The forced flag is read on every call and overrides
 * the stored level without losing it.
 */
#include "raster/vector_paths.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tw::raster {

namespace {

VectorLevel best_level() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return VectorLevel::Avx2;
    if (__builtin_cpu_supports("sse2")) return VectorLevel::Sse2;
#endif
    return VectorLevel::Generic;
}

// The cap the environment sets; the best level when it sets none.
VectorLevel environment_cap() {
    const char* generic = std::getenv("TW_GENERIC_PATHS");
    if (generic && std::strcmp(generic, "1") == 0) return VectorLevel::Generic;
    const char* name = std::getenv("TW_VECTOR_LEVEL");
    if (!name || !*name) return VectorLevel::Avx2;
    if (std::optional<VectorLevel> cap = vector_level_named(name)) return *cap;
    std::fprintf(
        stderr, "tarnwick: TW_VECTOR_LEVEL=%s is not generic, sse2 or avx2; it is ignored\n", name);
    return VectorLevel::Avx2;
}

std::atomic<bool> forced{false};

} // namespace

VectorLevel vector_level() {
    // std::min relies on the enumerators' rising order: an AVX2 processor capped at sse2 gives
    // Sse2, and a cap above the processor's best changes nothing.
    static const VectorLevel level = std::min(best_level(), environment_cap());
    return forced.load(std::memory_order_relaxed) ? VectorLevel::Generic : level;
}

void force_generic_paths(bool on) {
    forced.store(on);
}

std::optional<VectorLevel> vector_level_named(const char* name) {
    if (!name) return std::nullopt;
    if (std::strcmp(name, "generic") == 0) return VectorLevel::Generic;
    if (std::strcmp(name, "sse2") == 0) return VectorLevel::Sse2;
    if (std::strcmp(name, "avx2") == 0) return VectorLevel::Avx2;
    return std::nullopt;
}

} // namespace tw::raster
