// Floors of the fill benchmarks: the plainest fast loops a programmer would
// write for a page fill, a flood fill of an open page and a flood fill of a
// maze, with no clipping and no drawing state.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tw::bench {

// `rep stosd`: the string store that writes whole cache lines without reading
// them first (a plain loop elsewhere than on x86).
inline void fill_stosd(uint32_t* d, size_t n, uint32_t v) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("rep stosl" : "+D"(d), "+c"(n) : "a"(v) : "memory");
#else
    for (size_t i = 0; i < n; ++i)
        d[i] = v;
#endif
}

// Looks at every pixel and writes `v` where it is not `border`: what a flood
// fill of an open page must do at least. AVX2 where the processor has it.
void floor_flood_scan(uint32_t* px, size_t n, uint32_t border, uint32_t v);

// A plain 4-connected span flood fill from (x, y) of a packed w x h page:
// fills a row's run, then pushes one seed per open run of the rows above and
// below. `v` must differ from `border` and from every pixel of the area.
void floor_flood_spans(uint32_t* px, int w, int h, int x, int y, uint32_t border, uint32_t v);

// A perfect maze over a packed w x h page: corridors three pixels wide of
// colour `open` between walls one pixel wide of colour `wall`; every open
// pixel is reachable from (1, 1).
void draw_maze(uint32_t* px, int w, int h, uint32_t wall, uint32_t open, uint32_t seed = 5);

} // namespace tw::bench
