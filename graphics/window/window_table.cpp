// The window table, the current window and its lookup.
#include "window/window_internal.h"

#include <atomic>
#include <cstdlib>

std::vector<HWND>& BGI__WindowTable = *new std::vector<HWND>;
int BGI__WindowCount = 0;
int BGI__CurrentWindow = NO_CURRENT_WINDOW;
HINSTANCE BGI__hInstance = NULL;
COLORREF BGI__Colors[16];

// The current window's handle, NULL for none. Lookups read it instead of the
// table: a mouse handler that draws looks the current window up on its window
// thread while the program's thread may be growing the table.
static std::atomic<HWND> current_hwnd{NULL};

static bool is_open_window(int window) {
    return window >= 0 && window < BGI__WindowCount && BGI__WindowTable[window] != NULL;
}

void BGI__MakeCurrentWindow(int window) {
    BGI__CurrentWindow = window;
    current_hwnd.store(is_open_window(window) ? BGI__WindowTable[window] : NULL,
                       std::memory_order_release);
}

WindowData* BGI__GetWindowDataPtr(HWND hwnd) {
    if (hwnd == NULL) {
        hwnd = current_hwnd.load(std::memory_order_acquire);
        if (hwnd == NULL) {
            showerrorbox("Drawing operation was attempted when there was no current window.");
            exit(0);
        }
    }
    return reinterpret_cast<WindowData*>(GetWindowLongPtrA(hwnd, GWL_USERDATA));
}

int getcurrentwindow(void) {
    return BGI__CurrentWindow;
}

void setcurrentwindow(int window) {
    if (is_open_window(window)) BGI__MakeCurrentWindow(window);
}
