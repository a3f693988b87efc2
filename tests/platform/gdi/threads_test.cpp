// Contexts and objects used from several threads at once, as window threads
// and the program's thread do.
#include "twplatform.h"

#include "kernel/object.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(Threads, ConcurrentPagesAndObjectsKeepCountsAndDoNotRace) {
    // Fetched before the baselines are read, so that anything this first request creates is
    // already counted.
    GetStockObject(WHITE_BRUSH);
    long pens = tw::handle_live_count(tw::ObjKind::Pen);
    long brushes = tw::handle_live_count(tw::ObjKind::Brush);
    long bitmaps = tw::handle_live_count(tw::ObjKind::Bitmap);
    long dcs = tw::handle_live_count(tw::ObjKind::Dc);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // Each thread draws with its own context, bitmap, pens and brushes; what the threads
            // share is the handle table, its counts and the stock objects.
            HDC dc = CreateCompatibleDC(nullptr);
            HBITMAP bm = CreateCompatibleBitmap(dc, 32, 32);
            HGDIOBJ old = SelectObject(dc, bm);
            for (int i = 0; i < 300; ++i) {
                // Select a new pen, delete the old one (deferred when shared).
                DeleteObject(SelectObject(dc, CreatePen(PS_SOLID, 1 + i % 3, RGB(t, i, 0))));
                HBRUSH b = CreateHatchBrush(i % 6, RGB(0, t, i));
                DeleteObject(SelectObject(dc, b));
                DeleteObject(b); // still selected: deferred
                Rectangle(dc, i % 20, 1, 30, 30);
                SetPixelV(dc, i % 32, t, RGB(1, 2, 3));
            }
            // Stock objects replace the last pen and brush, and the old bitmap replaces bm, so
            // nothing made here is still selected when the context goes. Otherwise the final
            // counts could stay above their baselines.
            DeleteObject(SelectObject(dc, GetStockObject(BLACK_PEN)));
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
            SelectObject(dc, old);
            DeleteObject(bm);
            DeleteDC(dc);
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Pen), pens);
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Brush), brushes);
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Bitmap), bitmaps);
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Dc), dcs);
}

} // namespace
