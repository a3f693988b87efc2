/*
 * Supplies the dash and gap lengths for a line style number. Solid and styles 1 to 3 are fixed
 * tables; style 4 is worked out by splitting the 16-bit pattern into runs of set and clear bits.
 */
#include "state/dash_table.h"

namespace {

const DashTable SOLID = {2, {16, 0}};
const DashTable DOTTED = {2, {3, 4}};
const DashTable CENTER = {4, {3, 4, 7, 4}};
const DashTable DASHED = {2, {7, 4}};

// Length of the run of bits equal to bit 0 at the bottom of p (p != 0 for set runs).
uint32_t RunLength(uint32_t p, bool set) {
    uint32_t n = 0;
    while (n < 16 && ((p >> n) & 1u) == (set ? 1u : 0u))
        ++n;
    return n;
}

} // namespace

DashTable DashTableFromPattern(uint32_t pattern) {
    uint32_t p = pattern & 0xFFFFu;
    DashTable t = {};
    // Without a set bit the loop below would get a run of 0, and n - 1 would wrap around.
    if (p == 0) {
        t.count = 2;
        t.lengths[1] = 16;
        return t;
    }
    const uint32_t lead = RunLength(p, false);
    p >>= lead;
    uint32_t sum = lead;
    uint32_t k = 0;
    for (;;) {
        const uint32_t n = RunLength(p, true);
        p >>= n;
        // Each dash is one shorter than its run, each gap between dashes one longer. 0x0FF0 has a
        // lead of 4 and a run of 8: dash 7, then gap 17 - 12 = 5, which the lead extends to 9.
        t.lengths[k++] = n - 1;
        sum += n;
        if (p == 0) break;
        const uint32_t m = RunLength(p, false);
        p >>= m;
        t.lengths[k++] = m + 1;
        sum += m;
    }
    // k is odd here: the last entry is a dash.
    if (sum != 16) t.lengths[k++] = 17 - sum;
    if (lead > 0) {
        if (k % 2 == 1)
            t.lengths[k++] = lead;
        else
            t.lengths[k - 1] += lead;
    } else if (k % 2 == 1) {
        t.lengths[k++] = 0;
    }
    // At most 16, the size of the array: 0x5555 gives eight pairs of 0 and 2.
    t.count = k;
    return t;
}

DashTable DashTableForStyle(int line_style, uint32_t line_pattern) {
    switch (line_style) {
    case 1:
        return DOTTED;
    case 2:
        return CENTER;
    case 3:
        return DASHED;
    case 4:
        return DashTableFromPattern(line_pattern);
    default:
        return SOLID;
    }
}
