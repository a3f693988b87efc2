#include <cstdio>

#include "window/window_data.h"

extern "C" int getmaxx(void) {
    // The last column, counted from 0: a width of 640 gives 639.
    return BGI__GetWindowDataPtr()->width - 1;
}

extern "C" int getmaxy(void) {
    return BGI__GetWindowDataPtr()->height - 1;
}

extern "C" int getmaxwidth(void) {
    return GetSystemMetrics(SM_CXSCREEN) - 2 * GetSystemMetrics(SM_CXDLGFRAME);
}

extern "C" int getmaxheight(void) {
    return GetSystemMetrics(SM_CYSCREEN) -
           (GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME));
}

extern "C" int getwindowwidth(void) {
    return BGI__GetWindowDataPtr()->width + 2 * GetSystemMetrics(SM_CXDLGFRAME);
}

extern "C" int getwindowheight(void) {
    return BGI__GetWindowDataPtr()->height + GetSystemMetrics(SM_CYCAPTION) +
           2 * GetSystemMetrics(SM_CYDLGFRAME);
}

extern "C" void delay(int milliseconds) {
    std::fflush(stdout); // what the program wrote shows while it waits
    // A negative time would be INFINITE to Sleep: it returns at once instead.
    if (milliseconds >= 0) Sleep(static_cast<DWORD>(milliseconds));
}
