// GetActiveWindow and GetForegroundWindow: the program's current graphics
// window, the one a Windows program's message boxes would belong to.
#include "graphics.h"
#include "windows.h"

extern "C" {

HWND GetActiveWindow(void) {
    return BGI__CurrentWindowHandle();
}

HWND GetForegroundWindow(void) {
    return BGI__CurrentWindowHandle();
}

} // extern "C"
