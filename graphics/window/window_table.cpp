// The window table, the current window and its lookup.
#include "window/window_data.h"

#include <cstdlib>

std::vector<HWND>& BGI__WindowTable = *new std::vector<HWND>;
int BGI__WindowCount = 0;
int BGI__CurrentWindow = NO_CURRENT_WINDOW;
HINSTANCE BGI__hInstance = NULL;
COLORREF BGI__Colors[16];

static bool is_open_window(int window) {
    return window >= 0 && window < BGI__WindowCount && BGI__WindowTable[window] != NULL;
}

WindowData* BGI__GetWindowDataPtr(HWND hwnd) {
    if (hwnd == NULL) {
        if (!is_open_window(BGI__CurrentWindow)) {
            showerrorbox("Drawing operation was attempted when there was no current window.");
            exit(0);
        }
        hwnd = BGI__WindowTable[BGI__CurrentWindow];
    }
    return reinterpret_cast<WindowData*>(GetWindowLongPtrA(hwnd, GWL_USERDATA));
}

int getcurrentwindow(void) {
    return BGI__CurrentWindow;
}

void setcurrentwindow(int window) {
    if (is_open_window(window)) BGI__CurrentWindow = window;
}
