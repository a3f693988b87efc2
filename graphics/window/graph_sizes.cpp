// The drawing-area size initgraph opens for each driver and mode.
#include "window/window_internal.h"

namespace {
struct Size {
    int width, height;
};
// Marks a mode number the driver does not have.
const Size none = {0, 0};

Size cga(int mode) {
    if (mode >= 0 && mode <= 3) return {320, 200};
    return mode == 4 ? Size{640, 200} : none;
}
// Adds mode 5 to the CGA modes: 4 still gives 640 by 200, and 6 falls through to none.
Size mcga(int mode) {
    return mode == 5 ? Size{640, 480} : cga(mode);
}
Size ega(int mode) {
    if (mode == 0) return {640, 200};
    return mode == 1 ? Size{640, 350} : none;
}
Size ibm8514(int mode) {
    if (mode == 0) return {640, 480};
    return mode == 1 ? Size{1024, 768} : none;
}
Size att400(int mode) {
    return mode == 5 ? Size{640, 400} : cga(mode);
}
// The largest drawing area whose titled window fits on the screen.
Size screen_sized() {
    const int frame_x = GetSystemMetrics(SM_CXDLGFRAME);
    const int frame_y = GetSystemMetrics(SM_CYDLGFRAME);
    const int width = GetSystemMetrics(SM_CXSCREEN) - 2 * frame_x;
    // A screen 1080 high with a caption of 23 and a frame of 3 leaves 1080 - 23 - 6 = 1051.
    const int height = GetSystemMetrics(SM_CYSCREEN) - GetSystemMetrics(SM_CYCAPTION) - 2 * frame_y;
    // Metrics that leave no room, or fail and read as 0, fall back to a fixed size.
    if (width < 1 || height < 1) return {640, 480};
    return {width, height};
}
// The two VGA modes are tested first; other numbers get the EGA answer, so 0 gives 640 by 200 and
// 1 gives 640 by 350.
Size vga(int mode) {
    if (mode == VGAHI) return {640, 480};
    if (mode == VGAMAX) return screen_sized();
    return ega(mode);
}
} // namespace

// False means an unlisted driver, not a bad mode: EGA with mode 3 returns true and writes 0 by 0.
// Both pointers are written in every case and must not be NULL.
bool BGI__GraphSize(int driver, int mode, int* width, int* height) {
    Size size = none;
    bool valid = true;
    switch (driver) {
    case CGA:
        size = cga(mode);
        break;
    case MCGA:
        size = mcga(mode);
        break;
    case EGA:
    case EGA64:
        size = ega(mode);
        break;
    case EGAMONO:
        size = {640, 350};
        break;
    case IBM8514:
        size = ibm8514(mode);
        break;
    // The Hercules card's own resolution, for every mode.
    case HERCMONO:
        size = {720, 348};
        break;
    case ATT400:
        size = att400(mode);
        break;
    case VGA:
        size = vga(mode);
        break;
    case PC3270:
        size = {720, 350};
        break;
    default:
        // An unlisted driver still gets a size, chosen as for CGA, beside the false result.
        size = cga(mode);
        valid = false;
        break;
    }
    *width = size.width;
    *height = size.height;
    return valid;
}
