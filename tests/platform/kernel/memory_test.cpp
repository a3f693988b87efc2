/*
 * Checks memory blocks from allocation through locking and resizing to release, for both moveable
 * and fixed kinds. A moveable block is reached through its handle and must be unlocked before it
 * can be resized, while a fixed block's handle is its address. Failed calls must leave existing
 * blocks as they were.
 */
#include "kernel/object.h"
#include "twplatform.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GlobalMemory, MoveableBlockLocksResizesAndFrees) {
    const long before = tw::handle_live_count(tw::ObjKind::Memory);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalSize(h), 16u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(p[i], 0) << i;
    std::memcpy(p, "0123456789abcdef", 16);
    // The second lock raises the count to two. The first unlock returns true because one lock
    // remains; the second returns false with NO_ERROR, which means fully unlocked and not a
    // failure.
    EXPECT_TRUE(GlobalLock(h) != nullptr);
    EXPECT_TRUE(GlobalUnlock(h)); // still locked once
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));

    // The handle stays the same while the contents grow, with the old 16 bytes kept and the added
    // ones zeroed.
    HGLOBAL grown = GlobalReAlloc(h, 1 << 20, GMEM_ZEROINIT);
    ASSERT_EQ(grown, h);
    EXPECT_EQ(GlobalSize(h), size_t{1} << 20);
    p = static_cast<unsigned char*>(GlobalLock(h));
    EXPECT_EQ(std::memcmp(p, "0123456789abcdef", 16), 0);
    EXPECT_EQ(p[(1 << 20) - 1], 0);
    // A locked block must not move under its user.
    EXPECT_EQ(GlobalReAlloc(h, 1 << 21, 0), nullptr);
    GlobalUnlock(h);
    EXPECT_EQ(GlobalFree(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Memory), before);
}

TEST(GlobalMemory, AbsurdSizesFailWithOutOfMemory) {
    SetLastError(0);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, ~size_t{0}), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(LocalAlloc(LMEM_FIXED, ~size_t{0} / 2), nullptr);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
    EXPECT_EQ(GlobalReAlloc(h, ~size_t{0}, 0), nullptr);
    EXPECT_EQ(GlobalSize(h), 8u); // the block is untouched
    GlobalFree(h);
}

TEST(GlobalMemory, FreeingWhatIsNotABlockFailsSafely) {
    int not_a_block = 0;
    // GlobalFree and LocalFree report failure by returning the handle they were given, and success
    // by returning null.
    EXPECT_EQ(GlobalFree(&not_a_block), &not_a_block);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(LocalFree(&not_a_block), &not_a_block);
    EXPECT_EQ(LocalFree(nullptr), nullptr);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
    EXPECT_EQ(GlobalFree(h), nullptr);
    EXPECT_EQ(GlobalFree(h), h); // twice
    EXPECT_EQ(GlobalLock(h), nullptr);
}

TEST(GlobalMemory, FixedBlocksAreTheirAddress) {
    HGLOBAL h = GlobalAlloc(GPTR, 32);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalLock(h), h);
    EXPECT_EQ(GlobalSize(h), 32u);
    EXPECT_EQ(static_cast<char*>(h)[31], 0);
    EXPECT_EQ(GlobalFree(h), nullptr);
}

} // namespace
