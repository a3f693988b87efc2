// The window's own system-menu commands: save the picture, print it 2, 4.5
// or 7 inches wide. They act on this window's visual page.
#include "window/window_internal.h"

#include <climits>

bool BGI__SystemMenuCommand(HWND hwnd, WPARAM wparam) {
    switch (LOWORD(wparam)) {
    case 1:
        printimage(NULL, 2.0, 0.75, 0.75, 0, 0, INT_MAX, INT_MAX, false, hwnd);
        return true;
    case 2:
        printimage(NULL, 4.5, 0.75, 0.75, 0, 0, INT_MAX, INT_MAX, false, hwnd);
        return true;
    case 3:
        printimage(NULL, 7.0, 0.75, 0.75, 0, 0, INT_MAX, INT_MAX, false, hwnd);
        return true;
    case 4:
        writeimagefile(NULL, 0, 0, INT_MAX, INT_MAX, false, hwnd);
        return true;
    default:
        return false;
    }
}
