/*
 * Checks that waiting for a dialog program keeps the thread's windows painted without delivering
 * their keyboard input. The window procedure records paint and key messages in a shared list,
 * which the test compares once run_dialog returns the child's output.
 */
#include "dialogs/desktop_dialog.h"

#include "tarnwick_test.h"
#include "twplatform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<UINT>& seen() {
    static std::vector<UINT> s;
    return s;
}

LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT || message == WM_KEYDOWN) seen().push_back(message);
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        // BeginPaint validates the window. Without it WM_PAINT would keep coming and the list
        // would hold more than one entry.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

// While a dialog runs, the thread's windows are painted and their input
// waits in the queue until the dialog is over.
TEST(ModalWait, PaintsWhileTheChildRunsAndKeepsInput) {
    twtest_use_headless();
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = "TwModal";
    ASSERT_NE(RegisterClassExA(&wc), 0);
    HWND hwnd = CreateWindowExA(0, "TwModal", "m", WS_CAPTION, 0, 0, 120, 90, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    MSG m;
    // Messages left from creating the window are drained first, so the list holds only what
    // arrives during the dialog.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&m);
    seen().clear();

    PostMessageA(hwnd, WM_KEYDOWN, 'A', 1);
    InvalidateRect(hwnd, nullptr, FALSE);
    // The sleep leaves time to paint, and the newline from echo is stripped from the result.
    auto out = tw::dialogs::run_dialog({"sh", "-c", "sleep 0.2; echo picked"});
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, "picked");
    EXPECT_EQ(seen(), std::vector<UINT>{WM_PAINT});
    ASSERT_TRUE(PeekMessageA(&m, hwnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(m.wParam, WPARAM('A'));

    EXPECT_FALSE(tw::dialogs::run_dialog({"sh", "-c", "exit 1"}).has_value()); // cancelled
    EXPECT_FALSE(tw::dialogs::run_dialog({"/nonexistent/dialog-program"}).has_value());
    DestroyWindow(hwnd);
}

} // namespace
