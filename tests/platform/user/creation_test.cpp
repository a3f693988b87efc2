/*
 * Checks what a window looks like from its creation to its end: the first messages, user data,
 * frame geometry, extreme sizes, class registration, dead handles, hit testing and cleanup at
 * thread exit. The fixture registers the window classes and empties the shared message recorder
 * before each test, and the tests then make their windows through one helper. Geometry is worked
 * out from the system metrics and compared with what the window reports. Leak checks take the live
 * object counts first and expect the same numbers once the windows are gone.
 */
#include "window_fixture.h"

#include "tarnwick_test.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using twt::recorder;

class Creation : public ::testing::Test {
  protected:
    // The recorder outlives a test, so leftover messages would shift the positions that the
    // message order test indexes from 0. The duplicate class test also relies on the registration
    // made here.
    void SetUp() override {
        twt::register_classes();
        recorder().clear();
    }
};

// Returns null on failure instead of asserting, so tests can also provoke refusals. The styles
// used here lack WS_VISIBLE, so a window stays hidden until ShowWindow.
HWND create(DWORD style, int w, int h, const char* cls = "TwRecord", int x = 0, int y = 0) {
    return CreateWindowExA(0, cls, "t", style, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
}

constexpr DWORD kTitled = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kUntitled = WS_POPUP | WS_DLGFRAME;

TEST_F(Creation, UserDataReadsNullDuringCreationMessagesAndHoldsAPointer) {
    HWND h = create(kTitled, 300, 200);
    ASSERT_NE(h, nullptr);
    std::vector<twt::Received> got = recorder().take();
    std::vector<UINT> seen;
    for (const auto& r : got) {
        seen.push_back(r.message);
        // The value was captured while each message was being handled, before any SetWindowLongA
        // call, so a window procedure can take 0 to mean that nothing is attached yet.
        EXPECT_EQ(r.user_data, 0) << "message " << r.message;
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(seen[1], static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(seen[2], static_cast<UINT>(WM_SIZE));

    // The value needs 47 bits. Storing only 32 would return 0x3456789A, and the comparisons below
    // would fail.
    const auto pointer = static_cast<LONG_PTR>(0x7F123456789AL);
    EXPECT_EQ(SetWindowLongA(h, GWL_USERDATA, pointer), 0);
    EXPECT_EQ(GetWindowLongA(h, GWL_USERDATA), pointer);
    EXPECT_EQ(GetWindowLongPtrA(h, GWL_USERDATA), pointer);
    // Zero is also a valid stored value, so only the last error tells a bad index from an empty
    // slot. It is cleared first to rule out a stale code.
    SetLastError(0);
    EXPECT_EQ(GetWindowLongA(h, 12345), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    EXPECT_TRUE(DestroyWindow(h));
}

TEST_F(Creation, OuterSizeTurnsBackIntoTheAskedClientSize) {
    const int cap = GetSystemMetrics(SM_CYCAPTION);
    const int fx = GetSystemMetrics(SM_CXDLGFRAME), fy = GetSystemMetrics(SM_CYDLGFRAME);
    EXPECT_GT(cap, 0);
    EXPECT_GT(fx, 0);
    const struct {
        DWORD style;
        int caption;
    } cases[] = {{kTitled, cap}, {kUntitled, 0}};
    for (const auto& c : cases) {
        // The outer size is the client size plus a frame on both sides and, for the titled style,
        // one caption. The window must undo exactly this sum to report 640 x 480.
        HWND h = create(c.style, 640 + 2 * fx, 480 + c.caption + 2 * fy, "TwRecord", 30, 40);
        ASSERT_NE(h, nullptr);
        RECT client, outer;
        GetClientRect(h, &client);
        GetWindowRect(h, &outer);
        EXPECT_EQ(client.right, 640);
        EXPECT_EQ(client.bottom, 480);
        EXPECT_EQ(outer.left, 30);
        EXPECT_EQ(outer.bottom - outer.top, 480 + c.caption + 2 * fy);
        POINT p{0, 0};
        ClientToScreen(h, &p);
        EXPECT_EQ(p.x, 30 + fx);
        EXPECT_EQ(p.y, 40 + fy + c.caption);
        twt::set_window_number(9, h);
        int sw = 0, sh = 0;
        // With no buffer the call still reports the picture size, which covers the client area
        // without frame or caption.
        EXPECT_EQ(twtest_screenshot(9, nullptr, 0, &sw, &sh), 1);
        EXPECT_EQ(sw, 640);
        EXPECT_EQ(sh, 480);
        // The number is detached before the window is destroyed, so it does not go on naming a
        // dead handle.
        twt::set_window_number(9, nullptr);
        EXPECT_EQ(GetSystemMenu(h, FALSE) != nullptr, c.style == kTitled);
        DestroyWindow(h);
    }
}

TEST_F(Creation, AbsurdSizesAndPositionsFailCleanlyOrGiveAnEmptyClient) {
    const long windows = twtest_live_objects(TWTEST_WINDOWS);
    // CW_USEDEFAULT is INT_MIN itself, so INT_MIN + 1 is the most negative ordinary size. In the
    // last row, 100 x 100 leaves 94 x 72: a frame of 3 on each side and a caption of 22.
    const struct {
        int x, y, w, h;
        bool ok;
        int cw, ch;
    } cases[] = {
        {0, 0, -5, -5, true, 0, 0},
        {0, 0, INT_MIN + 1, INT_MIN + 1, true, 0, 0},
        {0, 0, CW_USEDEFAULT, 0, true, 640, 480}, // the default size
        {0, 0, 3, 3, true, 0, 0},                 // smaller than the frame
        {0, 0, INT_MAX, 100, false, 0, 0},
        {0, 0, 100, INT_MAX, false, 0, 0},
        {INT_MAX, INT_MIN, 100, 100, true, 94, 72},
    };
    for (const auto& c : cases) {
        SetLastError(0);
        HWND h = create(kTitled, c.w, c.h, "TwRecord", c.x, c.y);
        EXPECT_EQ(h != nullptr, c.ok) << c.w << " x " << c.h;
        if (!h) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
            continue;
        }
        RECT r;
        GetClientRect(h, &r);
        EXPECT_EQ(r.right, c.cw);
        EXPECT_EQ(r.bottom, c.ch);
        POINT p{INT_MAX, INT_MIN};
        // Only success is checked here, not the resulting coordinates, as these inputs lie at the
        // limits of int.
        EXPECT_TRUE(ClientToScreen(h, &p));
        EXPECT_TRUE(InvalidateRect(h, nullptr, FALSE));
        // The width of this rectangle does not fit in an int, so it has to be accepted without
        // relying on right minus left.
        RECT huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
        EXPECT_TRUE(InvalidateRect(h, &huge, FALSE));
        DestroyWindow(h);
    }
    // Refused creations count too: a failed attempt must not leave a window behind.
    EXPECT_EQ(twtest_live_objects(TWTEST_WINDOWS), windows);
}

TEST_F(Creation, ClassesRegisterOnceAndMustExist) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = twt::record_proc;
    wc.lpszClassName = "twrecord"; // names compare without case
    SetLastError(0);
    EXPECT_EQ(RegisterClassExA(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    wc.lpfnWndProc = nullptr;
    // A fresh name leaves the missing window procedure as the only reason to refuse.
    wc.lpszClassName = "TwNoProc";
    EXPECT_EQ(RegisterClassExA(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    SetLastError(0);
    EXPECT_EQ(create(kTitled, 100, 100, "NoSuchClass"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(Creation, BadWindowHandlesFailWithTheWindowError) {
    HWND h = create(kTitled, 100, 100);
    DestroyWindow(h);
    EXPECT_FALSE(IsWindow(h));
    // Three kinds of bad handle: one already destroyed, null, and a non-null address that never
    // was a window.
    for (HWND bad : {h, HWND{nullptr}, reinterpret_cast<HWND>(GetSystemMenu)}) {
        SetLastError(0);
        EXPECT_FALSE(ShowWindow(bad, SW_SHOWNORMAL));
        // ShowWindow also returns FALSE for a valid window that was hidden, so the error code is
        // the real evidence.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        EXPECT_FALSE(InvalidateRect(bad, nullptr, FALSE));
        EXPECT_EQ(SendMessageA(bad, WM_USER, 0, 0), 0);
        if (!bad) continue; // null means the thread (posting) or the screen (GetDC)
        EXPECT_FALSE(PostMessageA(bad, WM_USER, 0, 0));
        EXPECT_EQ(GetDC(bad), nullptr);
    }
}

TEST_F(Creation, HitTestTellsClientCaptionAndFrame) {
    // The window covers x 100 to 205 and y 200 to 327. With a frame of 3 the client starts at
    // (103, 203 + cap), and its last pixel is (202, 302 + cap).
    HWND h = create(kTitled, 106, 128, "TwRecord", 100, 200); // client 100 x 100
    const int cap = GetSystemMetrics(SM_CYCAPTION);
    const struct {
        int x, y;
        LRESULT hit;
    } cases[] = {
        {103, 203 + cap, HTCLIENT},
        {202, 302 + cap, HTCLIENT},
        {150, 210, HTCAPTION},
        {101, 250, HTBORDER},
        {150, 200, HTBORDER},
        {99, 250, HTNOWHERE},
        {INT16_MAX, INT16_MIN, HTNOWHERE},
    };
    // MAKELPARAM packs each coordinate into 16 bits, so they must be read back as signed values;
    // INT16_MIN would otherwise become 32768.
    for (const auto& c : cases)
        EXPECT_EQ(DefWindowProcA(h, WM_NCHITTEST, 0, MAKELPARAM(c.x, c.y)), c.hit)
            << c.x << "," << c.y;
    DestroyWindow(h);
}

// Leaves both windows and a DC behind on purpose, one window shown and the other with an update
// requested. The exit code is 0 only if both were created, since unchanged counts would otherwise
// prove nothing.
DWORD WINAPI make_windows_and_leave(LPVOID) {
    HWND a = create(kTitled, 100, 100);
    HWND b = create(kUntitled, 50, 50);
    GetDC(a); // never released
    ShowWindow(a, SW_SHOWNORMAL);
    InvalidateRect(b, nullptr, FALSE);
    return a && b ? 0 : 1;
}

TEST_F(Creation, WindowsAreDestroyedWithTheirThread) {
    const long windows = twtest_live_objects(TWTEST_WINDOWS);
    const long menus = twtest_live_objects(TWTEST_MENUS);
    const long dcs = twtest_live_objects(TWTEST_DCS);
    HANDLE t = CreateThread(nullptr, 0, make_windows_and_leave, nullptr, 0, nullptr);
    // The handle is signalled when the thread ends, so the counts below are read only after that.
    // The limit of 5 seconds turns a hang during cleanup into a failure.
    ASSERT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
    // Starts at 1 so that a failed GetExitCodeThread cannot pass for success.
    DWORD code = 1;
    GetExitCodeThread(t, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(t);
    EXPECT_EQ(twtest_live_objects(TWTEST_WINDOWS), windows);
    EXPECT_EQ(twtest_live_objects(TWTEST_MENUS), menus);
    EXPECT_EQ(twtest_live_objects(TWTEST_DCS), dcs);
}

} // namespace
