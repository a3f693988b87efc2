// Row copies of block transfers against their generic C form.
#include "gdi/blit_rop.h"
#include "raster/vector_paths.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tw;

TEST(VectorPaths, RowCopiesMatchTheGenericCopy) {
    const gdi::PatternRow pat;
    // Lengths on both sides of 8, 16 and 32 exercise the leftover pixels after whole steps.
    for (int n : {0, 1, 7, 8, 15, 16, 31, 32, 33, 100, 1000})
        for (int offset : {0, 1, 3}) {
            // Eight spare pixels leave a margin beyond the largest offset, so comparing whole
            // vectors also catches writes outside the row.
            std::vector<uint32_t> src(static_cast<size_t>(n) + 8);
            for (size_t i = 0; i < src.size(); ++i)
                src[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
            std::vector<uint32_t> fast(src.size(), 0x111111), generic = fast;
            gdi::rop_row(0xCC, fast.data() + offset, src.data(), n, pat, 0);
            raster::force_generic_paths(true);
            gdi::rop_row(0xCC, generic.data() + offset, src.data(), n, pat, 0);
            // The switch outlasts the call; left on, later rounds would compare the generic copy
            // with itself.
            raster::force_generic_paths(false);
            EXPECT_EQ(fast, generic) << n << " pixels at offset " << offset;
        }
}

} // namespace
