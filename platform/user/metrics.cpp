// GetSystemMetrics, GetDoubleClickTime.
#include "user/metrics.h"

#include "user/backend_choice.h"
#include "tw/user.h"

using namespace tw::user;

int WINAPI tw::GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        // Asking for the screen size chooses the backend if none is chosen yet, so this call may
        // open a display.
        return tw::backend::current().screen_size().cx;
    case SM_CYSCREEN:
        return tw::backend::current().screen_size().cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return kCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kSizingFrame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CYMENU:
        return 20;
    case SM_CXDOUBLECLK:
        // The full width of the area: cook_button() allows half to each side, so 4 accepts a
        // second press up to 2 pixels away.
        return kDoubleClickWidth;
    case SM_CYDOUBLECLK:
        return kDoubleClickHeight;
    case SM_CMOUSEBUTTONS:
        return 3;
    default:
        // An unknown index gives 0 and sets no error.
        return 0;
    }
}

UINT WINAPI tw::GetDoubleClickTime(void) {
    return kDoubleClickTime;
}
