/*
 * Checks a window's painting from the invalid rectangle to the pixels that a screenshot returns.
 * The fixture tests run on the test's own thread against a captioned window with a 100 x 50 client
 * area, so they pump or paint by themselves. The loop tests give the window its own thread and
 * steer it through a hook in the shared recorder, with events that hold the thread at a known
 * point. The hook is set and cleared under the recorder's mutex, and must be gone before the
 * locals it captures are. Numbers given to windows are how the screenshot, PNG and log calls refer
 * to them.
 */
#include "window_fixture.h"

#include "gdi/dc.h"
#include "tarnwick_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using twt::recorder;

bool same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Gives a test a fresh window with nothing recorded and nothing left in the queue, so that
// whatever is seen later comes from the test itself.
class Paint : public ::testing::Test {
  protected:
    void SetUp() override {
        twt::register_classes();
        recorder().clear();
        hwnd = CreateWindowExA(0, "TwRecord", "p", WS_CAPTION, 0, 0, 106, 78, nullptr, nullptr,
                               nullptr, nullptr); // client 100 x 50
        ASSERT_NE(hwnd, nullptr);
        MSG m;
        // Creation may leave messages behind, a first paint among them; without this drain,
        // paint_pending() could be true before a test marks anything.
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
        recorder().clear();
    }
    void TearDown() override {
        DestroyWindow(hwnd);
        std::lock_guard lock(recorder().m);
        recorder().hook = nullptr;
    }
    bool paint_pending() {
        MSG m;
        // The message is compared as well because PeekMessage returns WM_QUIT whatever the filter
        // says.
        return PeekMessageA(&m, hwnd, WM_PAINT, WM_PAINT, PM_NOREMOVE) && m.message == WM_PAINT;
    }
    HWND hwnd = nullptr;
};

TEST_F(Paint, InvalidRectanglesUniteAndBeginPaintTakesThem) {
    EXPECT_FALSE(paint_pending());
    // The union takes the smallest left and top and the largest right and bottom: 10 and 30 give
    // 10, 10 and 5 give 5, 20 and 40 give 40, 20 and 15 give 20.
    RECT a{10, 10, 20, 20}, b{30, 5, 40, 15}, outside{200, 200, 300, 300};
    InvalidateRect(hwnd, &outside, FALSE); // nothing of it is inside the client area
    EXPECT_FALSE(paint_pending());
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    RECT u;
    EXPECT_TRUE(GetUpdateRect(hwnd, &u, FALSE));
    EXPECT_TRUE(same(u, RECT{10, 5, 40, 20}));
    EXPECT_TRUE(paint_pending());
    EXPECT_TRUE(paint_pending()); // peeking leaves it

    PAINTSTRUCT ps;
    ASSERT_NE(BeginPaint(hwnd, &ps), nullptr);
    EXPECT_TRUE(same(ps.rcPaint, RECT{10, 5, 40, 20}));
    // Asked before EndPaint: it is BeginPaint that empties the region, so a mark made during the
    // paint would count as new.
    EXPECT_FALSE(paint_pending());
    EXPECT_FALSE(GetUpdateRect(hwnd, &u, FALSE));
    EndPaint(hwnd, &ps);

    InvalidateRect(hwnd, nullptr, FALSE);
    BeginPaint(hwnd, &ps);
    EXPECT_TRUE(same(ps.rcPaint, RECT{0, 0, 100, 50}));
    EndPaint(hwnd, &ps);
}

TEST_F(Paint, UpdateWindowPaintsOnlyWhenSomethingIsInvalid) {
    UpdateWindow(hwnd);
    EXPECT_TRUE(recorder().messages().empty());
    InvalidateRect(hwnd, nullptr, FALSE);
    // UpdateWindow sends WM_PAINT directly, with no message loop. No hook is set here, so default
    // processing empties the region and the second call finds nothing to send.
    UpdateWindow(hwnd); // default processing validates
    UpdateWindow(hwnd);
    EXPECT_EQ(recorder().messages(), std::vector<UINT>{WM_PAINT});
    EXPECT_FALSE(paint_pending());
}

TEST_F(Paint, ValidateRectClearsOnlyWhenItCoversTheRegion) {
    RECT a{10, 10, 20, 20}, part{10, 10, 15, 15}, all{0, 0, 100, 50};
    InvalidateRect(hwnd, &a, FALSE);
    // The part covers 25 of the 100 invalid pixels, and the window stays due for a paint.
    ValidateRect(hwnd, &part);
    EXPECT_TRUE(paint_pending());
    ValidateRect(hwnd, &all);
    EXPECT_FALSE(paint_pending());
}

TEST_F(Paint, ContextsAreNotLeaked) {
    // Counts are compared with this starting value, not with zero, since contexts may be alive
    // that the test did not make.
    const long dcs = twtest_live_objects(TWTEST_DCS);
    for (int i = 0; i < 10; ++i) {
        HDC dc = GetDC(hwnd);
        ASSERT_NE(dc, nullptr);
        EXPECT_EQ(ReleaseDC(hwnd, dc), 1);
        InvalidateRect(hwnd, nullptr, FALSE);
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
    }
    EXPECT_EQ(twtest_live_objects(TWTEST_DCS), dcs);
    HDC dc = GetDC(hwnd);
    // A refused release must leave the context alive, which the next call shows by succeeding.
    EXPECT_EQ(ReleaseDC(nullptr, dc), 0); // not a screen context
    EXPECT_EQ(ReleaseDC(hwnd, dc), 1);
    EXPECT_EQ(ReleaseDC(hwnd, dc), 0); // twice
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ReleaseDC(hwnd, screen), 0); // not this window's
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    EXPECT_EQ(twtest_live_objects(TWTEST_DCS), dcs);
}

TEST_F(Paint, InvalidationLogIsBoundedAndNamesTheWindow) {
    twt::set_window_number(3, hwnd);
    // Room for two entries: the third mark is still counted but its rectangle is not kept, so the
    // count can exceed what can be read back.
    twtest_invalidation_log_start(2);
    // Logged after clipping to the client area: {90, 40, 500, 500} becomes {90, 40, 100, 50}.
    RECT a{1, 2, 3, 4}, clipped{90, 40, 500, 500};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &clipped, FALSE);
    InvalidateRect(hwnd, nullptr, FALSE);
    EXPECT_EQ(twtest_invalidation_log_count(), 3u);
    twtest_rect r;
    ASSERT_EQ(twtest_invalidation_log_get(0, &r), 1);
    EXPECT_EQ(r.window, 3);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.bottom, 4);
    ASSERT_EQ(twtest_invalidation_log_get(1, &r), 1);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.bottom, 50);
    EXPECT_EQ(twtest_invalidation_log_get(2, &r), 0); // beyond the capacity
    twtest_invalidation_log_stop();
    InvalidateRect(hwnd, &a, FALSE);
    EXPECT_EQ(twtest_invalidation_log_count(), 3u);
    twt::set_window_number(3, nullptr);
}

// Paints the paint rectangle red straight into the screen pixels.
bool paint_red(HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (m != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    // Writing through the surface bypasses GDI drawing, so the loops themselves keep to the paint
    // rectangle, whose right and bottom edges are exclusive.
    if (tw::gdi::Dc* d = tw::gdi::dc_from(dc))
        for (int y = ps.rcPaint.top; y < ps.rcPaint.bottom; ++y)
            for (int x = ps.rcPaint.left; x < ps.rcPaint.right; ++x)
                d->surface.row(y)[x] = 0xFF0000;
    EndPaint(h, &ps);
    r = 0;
    return true;
}

TEST(PaintLoop, ManyInvalidationsGiveOnePaintOfTheirUnionOnTheScreen) {
    twt::register_classes();
    twt::WindowParams params;
    params.style = WS_POPUP;
    params.width = 40;
    params.height = 30;
    twt::WindowThread w(params, 2);
    ASSERT_TRUE(twt::settle(w));
    // Manual reset and initially unset: once set it stays open, so later waits return at once.
    HANDLE gate = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    {
        std::lock_guard lock(recorder().m);
        recorder().hook = [&](HWND h, UINT m, WPARAM wp, LPARAM lp, LRESULT& r) {
            if (m == WM_USER) WaitForSingleObject(gate, 5000);
            return paint_red(h, m, wp, lp, r);
        };
    }
    // Posted before the marks, because WM_PAINT is retrieved only when no posted message is
    // waiting. The window's thread stops in WM_USER, and all ten marks join before a paint can
    // start.
    PostMessageA(w.hwnd(), WM_USER, 0, 0);
    for (int i = 0; i < 10; ++i) {
        // Ten columns one pixel wide, x from 5 to 14, whose union is {5, 5, 15, 10}.
        RECT r{5 + i, 5, 6 + i, 10};
        InvalidateRect(w.hwnd(), &r, FALSE);
    }
    recorder().clear();
    SetEvent(gate);
    ASSERT_TRUE(twt::settle(w));
    // WM_USER is left out of the comparison, as it may be recorded before or after the clear
    // above.
    EXPECT_EQ(recorder().messages({WM_USER}), std::vector<UINT>{WM_PAINT});

    std::vector<uint32_t> shot(40 * 30);
    int sw = 0, sh = 0;
    ASSERT_EQ(twtest_screenshot(2, shot.data(), shot.size(), &sw, &sh), 1);
    ASSERT_EQ(sw, 40);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 5 && x < 15 && y >= 5 && y < 10;
            ASSERT_EQ(shot[y * 40 + x], inside ? 0xFF0000u : 0u) << x << "," << y;
        }
    EXPECT_EQ(twtest_screenshot(2, shot.data(), 10, nullptr, nullptr), 0); // too small

    const std::string path =
        std::string(::testing::TempDir()) + "tw_shot_" + std::to_string(::getpid()) + ".png";
    ASSERT_EQ(twtest_save_png(2, path.c_str()), 1);
    std::ifstream f(path, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    // A PNG signature starts with a non-ASCII byte, and the letters follow at positions 1 to 3.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::remove(path.c_str());
    {
        std::lock_guard lock(recorder().m);
        recorder().hook = nullptr;
    }
    CloseHandle(gate);
}

// A picture of the screen is never taken halfway through a paint.
TEST(PaintLoop, ScreenshotWaitsForThePaintInProgress) {
    twt::register_classes();
    twt::WindowParams spec;
    spec.style = WS_POPUP;
    spec.width = 40;
    spec.height = 30;
    twt::WindowThread w(spec, 3);
    ASSERT_TRUE(twt::settle(w));
    HANDLE halfway = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE gate = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    {
        std::lock_guard lock(recorder().m);
        recorder().hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
            if (m != WM_PAINT) return false;
            PAINTSTRUCT ps;
            tw::gdi::Dc* d = tw::gdi::dc_from(BeginPaint(h, &ps));
            for (int y = 0; y < 30; ++y) {
                // Rows 0 to 14 are red and 15 to 29 are not yet when the paint stops here.
                if (y == 15) {
                    SetEvent(halfway);
                    WaitForSingleObject(gate, 5000);
                }
                for (int x = 0; x < 40; ++x)
                    d->surface.row(y)[x] = 0xFF0000;
            }
            EndPaint(h, &ps);
            r = 0;
            return true;
        };
    }
    InvalidateRect(w.hwnd(), nullptr, FALSE);
    ASSERT_EQ(WaitForSingleObject(halfway, 5000), WAIT_OBJECT_0);
    // Needs its own thread: the screenshot is expected to block until the paint ends, and the
    // paint ends only once this thread sets the gate.
    auto shot = std::async(std::launch::async, [] {
        std::vector<uint32_t> pixels(40 * 30);
        int sw = 0, sh = 0;
        twtest_screenshot(3, pixels.data(), pixels.size(), &sw, &sh);
        return pixels;
    });
    shot.wait_for(std::chrono::milliseconds(100)); // time to copy a half-done paint
    SetEvent(gate);
    const std::vector<uint32_t> pixels = shot.get();
    // All 1200 pixels must be red; a picture taken at the halfway point would have 600.
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFF0000u), 40 * 30);
    {
        std::lock_guard lock(recorder().m);
        recorder().hook = nullptr;
    }
    CloseHandle(halfway);
    CloseHandle(gate);
}

// Entries of `dir` whose names start with `prefix`.
int files_starting_with(const std::string& dir, const std::string& prefix) {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test. It also catches temporary files that add a suffix to the name.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        n += entry.path().filename().string().rfind(prefix, 0) == 0;
    return n;
}

// A save that fails halfway (here: the file size limit, as a full disk would)
// leaves no file behind, and an older picture under the name stays whole.
TEST(PaintLoop, FailedSaveLeavesNothingBehind) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser has no file size limit";
#endif
    twt::register_classes();
    twt::WindowParams spec;
    spec.style = WS_POPUP;
    spec.width = 300;
    spec.height = 200;
    twt::WindowThread w(spec, 4);
    ASSERT_TRUE(twt::settle(w));
    const std::string dir = ::testing::TempDir();
    const std::string name = "tw_failed_save_" + std::to_string(::getpid());
    const std::string path = dir + name + ".png";
    std::remove(path.c_str());

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // fails with an error that the save can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    auto save_with_limit = [&] {
        rlimit small = limit;
        // Only the soft limit is lowered, so it can be raised again without privileges. It applies
        // to the whole process, hence the restore right after the save.
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        const int saved = twtest_save_png(4, path.c_str());
        setrlimit(RLIMIT_FSIZE, &limit);
        return saved;
    };
    EXPECT_EQ(save_with_limit(), 0);
    EXPECT_EQ(files_starting_with(dir, name), 0) << "nothing is left behind";

    { std::ofstream(path) << "older"; }
    // The older file holds five bytes that must survive, so a failing save may not truncate or
    // overwrite it in place.
    EXPECT_EQ(save_with_limit(), 0);
    std::signal(SIGXFSZ, old_handler);
    std::ifstream older(path);
    std::string text;
    older >> text;
    EXPECT_EQ(text, "older");
    EXPECT_EQ(files_starting_with(dir, name), 1);

    // With the limit restored the same save succeeds and replaces the older file. Its size above
    // 64 bytes confirms that the limit was what stopped the earlier attempts.
    EXPECT_EQ(twtest_save_png(4, path.c_str()), 1);
    EXPECT_GT(std::filesystem::file_size(path), 64u);
    EXPECT_EQ(files_starting_with(dir, name), 1);
    std::remove(path.c_str());
}

} // namespace

namespace {

// A page of the client's size (100 x 50) filled with `color`.
struct TestPage {
    explicit TestPage(COLORREF color) {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        // Made from the screen context, because a new memory context holds a monochrome bitmap and
        // would yield another monochrome one.
        bitmap = CreateCompatibleBitmap(screen, 100, 50);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
        fill(color);
    }
    ~TestPage() {
        // Selecting the old bitmap back returns the page's own, which can be deleted only once no
        // context holds it.
        DeleteObject(SelectObject(dc, old));
        DeleteDC(dc);
    }
    void fill(COLORREF color) {
        const RECT all{0, 0, 100, 50};
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

// One present call: a page flip for a whole paint of a page nobody draws on,
// a copy of a page drawn on (leaving the flip), a copy through a colour table.
TEST_F(Paint, PresentingAPageFlipsOrCopiesItAsItsUseSays) {
    twt::set_window_number(11, hwnd);
    // Reads the pixel at the centre, (50, 25). A failed screenshot or a wrong width gives 0xDEAD,
    // which equals none of the colours used here.
    const auto shown = [] {
        uint32_t pixels[100 * 50];
        int w = 0, h = 0;
        return twtest_screenshot(11, pixels, 100 * 50, &w, &h) && w == 100 ? pixels[25 * 100 + 50]
                                                                           : 0xDEADu;
    };
    // Greys have equal channels, so they read the same as a COLORREF, with red lowest, and as a
    // screen pixel, with red highest.
    TestPage flipped(0x404040), drawn(0x808080), numbers(0x020202);

    InvalidateRect(hwnd, nullptr, FALSE);
    EXPECT_EQ(TwPresentPage(hwnd, flipped.dc, 0, nullptr), TW_PRESENT_IN_PLACE);
    EXPECT_EQ(shown(), 0x404040u);
    // Nothing is presented or invalidated after this fill, so a changed screen proves that it
    // shows the page's own bitmap.
    flipped.fill(0x606060); // shown in place: no copy stands between
    EXPECT_EQ(shown(), 0x606060u);

    InvalidateRect(hwnd, nullptr, FALSE);
    EXPECT_EQ(TwPresentPage(hwnd, drawn.dc, TW_PRESENT_DRAWN_ON, nullptr), TW_PRESENT_LEFT_PLACE);
    EXPECT_EQ(shown(), 0x808080u);
    drawn.fill(0xA0A0A0); // copied: the screen keeps what it was given
    EXPECT_EQ(shown(), 0x808080u);

    COLORREF table[16] = {};
    // The page's pixels are 0x020202 and stand for entry 2. The other entries are zero, so only a
    // lookup of that entry can give 0xC0C0C0.
    table[2] = 0xC0C0C0;
    // Contains the sampled pixel (50, 25). The previous call already left the flip, so this one
    // reports a plain copy.
    RECT part{40, 20, 60, 30};
    InvalidateRect(hwnd, &part, FALSE);
    EXPECT_EQ(TwPresentPage(hwnd, numbers.dc, 0, table), TW_PRESENT_COPIED);
    EXPECT_EQ(shown(), 0xC0C0C0u);
    twt::set_window_number(11, nullptr);
}

} // namespace
