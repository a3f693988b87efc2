/*
 * Tests the table that turns objects into opaque handles, using a small Probe object in place of
 * real ones. A handle is inserted, looked up by kind and then either erased, which destroys the
 * object, or detached, which hands it back to the caller. Stale, made-up and wrong-kind handles
 * must be refused without disturbing live objects, and the live counts must follow each step.
 */
#include "kernel/object.h"
#include "twplatform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets an optional flag from its destructor, so a test can see when the table destroys it. The
// flag must outlive the object.
struct Probe final : tw::Object {
    explicit Probe(tw::ObjKind k, bool* gone = nullptr) : Object(k), deleted(gone) {}
    ~Probe() override {
        if (deleted) *deleted = true;
    }
    bool* deleted;
};

TEST(HandleTable, StaleHandleFailsAfterEraseEvenWhenTheSlotIsReused) {
    void* first = tw::handle_insert(new Probe(tw::ObjKind::Pen));
    ASSERT_TRUE(tw::handle_erase(first));
    // The next object most likely takes the same slot.
    void* second = tw::handle_insert(new Probe(tw::ObjKind::Pen));
    // The handles must differ even if both objects used the same slot; otherwise the stale handle
    // would reach the second object.
    EXPECT_NE(first, second);
    SetLastError(0);
    EXPECT_EQ(tw::handle_lookup(first, tw::ObjKind::Pen), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(tw::handle_erase(first));
    EXPECT_NE(tw::handle_lookup(second, tw::ObjKind::Pen), nullptr);
    EXPECT_TRUE(tw::handle_erase(second));
}

TEST(HandleTable, LookupChecksTheKind) {
    void* h = tw::handle_insert(new Probe(tw::ObjKind::Brush));
    EXPECT_EQ(tw::handle_lookup(h, tw::ObjKind::Pen), nullptr);
    EXPECT_NE(tw::handle_lookup(h, tw::ObjKind::Brush), nullptr);
    // ObjKind::None matches an object of whatever kind, so this lookup finds the brush.
    EXPECT_NE(tw::handle_lookup(h, tw::ObjKind::None), nullptr);
    tw::handle_erase(h);
}

TEST(HandleTable, GarbageHandlesAreRejected) {
    // Gives the list a real, readable address that was never issued as a handle.
    static int local;
    const std::vector<void*> garbage = {nullptr,
                                        INVALID_HANDLE_VALUE,
                                        reinterpret_cast<void*>(uintptr_t{1}),
                                        reinterpret_cast<void*>(uintptr_t{0xDEADBEEF}),
                                        static_cast<void*>(&local),
                                        reinterpret_cast<void*>(~uintptr_t{0} - 5)};
    for (void* h : garbage) {
        EXPECT_EQ(tw::handle_lookup(h, tw::ObjKind::None), nullptr) << h;
        EXPECT_FALSE(tw::handle_erase(h)) << h;
        EXPECT_EQ(tw::handle_detach(h), nullptr) << h;
    }
}

TEST(HandleTable, LiveCountsFollowInsertEraseAndDetach) {
    const long before = tw::handle_live_count(tw::ObjKind::Region);
    bool deleted = false;
    void* a = tw::handle_insert(new Probe(tw::ObjKind::Region, &deleted));
    void* b = tw::handle_insert(new Probe(tw::ObjKind::Region));
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Region), before + 2);
    tw::handle_erase(a);
    EXPECT_TRUE(deleted);
    // Detaching removes the handle and lowers the count but leaves the object alive, so the test
    // has to delete it.
    tw::Object* detached = tw::handle_detach(b);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Region), before);
    delete detached;
}

TEST(HandleTable, ManyObjectsGrowTheTable) {
    std::vector<void*> handles;
    for (int i = 0; i < 20000; ++i)
        handles.push_back(tw::handle_insert(new Probe(tw::ObjKind::Font)));
    // Samples 21 handles, from index 0 to 19940, to show that early ones still work after the
    // table has grown.
    for (size_t i = 0; i < handles.size(); i += 997)
        EXPECT_NE(tw::handle_lookup(handles[i], tw::ObjKind::Font), nullptr);
    for (void* h : handles)
        EXPECT_TRUE(tw::handle_erase(h));
}

TEST(CloseHandle, FailsOnObjectsOfOtherKindsAndKeepsThem) {
    void* pen = tw::handle_insert(new Probe(tw::ObjKind::Pen));
    SetLastError(0);
    EXPECT_FALSE(CloseHandle(pen));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // The refused close must leave the pen in the table, so it is still there to be erased.
    EXPECT_NE(tw::handle_lookup(pen, tw::ObjKind::Pen), nullptr);
    tw::handle_erase(pen);

    HANDLE e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    EXPECT_TRUE(CloseHandle(e));
    SetLastError(0);
    // Closing twice fails because the first close made the handle invalid.
    EXPECT_FALSE(CloseHandle(e));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(CloseHandle(nullptr));
}

} // namespace
