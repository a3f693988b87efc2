// Paints are paced by what they cost: however fast a program marks a window,
// its thread leaves it unpainted for a multiple of each paint's time (one
// for the whole client area, sixteen for a part, unless the window says
// otherwise), and a window whose last paint is long past is painted again.
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using twt::recorder;
using Clock = std::chrono::steady_clock;

constexpr auto kPaintTime = std::chrono::milliseconds(2);

struct Storm {
    RECT rect;         // marked over and over; {0,0,0,0}: the whole client area
    int full, partial; // spacing set on the window; 0: the defaults
    int spacing;       // the multiple that applies
};

TEST(PaintPacing, ABusyProgramGetsAtMostOnePaintPerSpacedPaintTime) {
    const Storm storms[] = {
        {{0, 0, 0, 0}, 0, 0, 1},
        {{10, 10, 20, 20}, 0, 0, 16},
        {{0, 0, 0, 0}, 8, 16, 8},
    };
    for (const Storm& storm : storms) {
        SCOPED_TRACE(storm.spacing);
        twt::WindowThread w;
        ASSERT_TRUE(twt::settle(w));
        if (storm.full) TwSetPaintSpacing(w.hwnd(), storm.full, storm.partial);
        std::atomic<int> paints{0};
        {
            std::lock_guard lock(recorder().m);
            recorder().hook = [&paints](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
                if (m != WM_PAINT) return false;
                PAINTSTRUCT ps;
                BeginPaint(h, &ps);
                std::this_thread::sleep_for(kPaintTime); // what this paint costs
                EndPaint(h, &ps);
                ++paints;
                r = 0;
                return true;
            };
        }
        const RECT* rect = storm.rect.right ? &storm.rect : nullptr;
        const auto start = Clock::now();
        while (Clock::now() - start < std::chrono::milliseconds(300)) {
            InvalidateRect(w.hwnd(), rect, FALSE);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        const auto elapsed = Clock::now() - start;
        ASSERT_TRUE(twt::settle(w));
        const int most = static_cast<int>(elapsed / (kPaintTime * (1 + storm.spacing))) + 2;
        EXPECT_GE(paints.load(), 1);
        EXPECT_LE(paints.load(), most);
        // Long after the storm, one mark is painted again.
        const int before = paints.load();
        std::this_thread::sleep_for(kPaintTime * (storm.spacing + 1));
        InvalidateRect(w.hwnd(), rect, FALSE);
        ASSERT_TRUE(twt::settle(w));
        EXPECT_EQ(paints.load(), before + 1);
        std::lock_guard lock(recorder().m);
        recorder().hook = nullptr;
    }
}

} // namespace
