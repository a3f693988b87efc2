/*
 * Picks the pixel loop level from a processor probe made once and a switch that can override it at
 * run time.
 */
#include "gdi/raster/vector_paths.h"

#include <atomic>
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

std::atomic<bool>& forced() {
    static std::atomic<bool> f = [] {
        const char* v = std::getenv("TW_GENERIC_PATHS");
        return v && std::strcmp(v, "1") == 0;
    }();
    return f;
}

} // namespace

VectorLevel vector_level() {
    static const VectorLevel best = best_level();
    // The switch is read on every call, so forcing or releasing the generic loops takes effect
    // without a restart.
    return forced().load(std::memory_order_relaxed) ? VectorLevel::Generic : best;
}

void force_generic_paths(bool on) {
    forced().store(on);
}

} // namespace tw::raster
