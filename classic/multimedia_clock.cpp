// mmsystem.h's millisecond clock and its resolution requests.
#include "mmsystem.h"

extern "C" {

DWORD timeGetTime(void) {
    return GetTickCount();
}

MMRESULT timeBeginPeriod(UINT uPeriod) {
    return uPeriod == 0 ? TIMERR_NOCANDO : TIMERR_NOERROR;
}

MMRESULT timeEndPeriod(UINT uPeriod) {
    return uPeriod == 0 ? TIMERR_NOCANDO : TIMERR_NOERROR;
}

} // extern "C"
