// The window's own system-menu commands: save the picture, print it 2, 4.5
// or 7 inches wide. They act on this window's visual page.
#include "window/window_internal.h"

#include <climits>

namespace {

struct MenuPrint {
    HWND hwnd;
    double width;
};

DWORD WINAPI PrintFromMenu(LPVOID param) {
    const MenuPrint* job = static_cast<const MenuPrint*>(param);
    printimage(NULL, job->width, 0.75, 0.75, 0, 0, INT_MAX, INT_MAX, false, job->hwnd);
    return 0;
}

// The print dialog and the job run on a thread of their own, which may wait
// on a print server: meanwhile the window keeps painting (its input waits
// in its queue), and the command ends when the job is sent.
void PrintAside(HWND hwnd, double width) {
    MenuPrint job{hwnd, width};
    HANDLE thread = CreateThread(NULL, 0, PrintFromMenu, &job, 0, NULL);
    if (thread == NULL) {
        PrintFromMenu(&job);
        return;
    }
    while (WaitForSingleObject(thread, 15) == WAIT_TIMEOUT) {
        MSG msg;
        while (PeekMessageA(&msg, NULL, WM_PAINT, WM_PAINT, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    CloseHandle(thread);
}

} // namespace

bool BGI__SystemMenuCommand(HWND hwnd, WPARAM wparam) {
    switch (LOWORD(wparam)) {
    case 1:
        PrintAside(hwnd, 2.0);
        return true;
    case 2:
        PrintAside(hwnd, 4.5);
        return true;
    case 3:
        PrintAside(hwnd, 7.0);
        return true;
    case 4:
        writeimagefile(NULL, 0, 0, INT_MAX, INT_MAX, false, hwnd);
        return true;
    default:
        return false;
    }
}
